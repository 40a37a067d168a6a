// mkdata: draws every object of data.dat and writes the file (docs/datafile.md).
//   mkdata --font DejaVuSans.ttf --title-font DejaVuSerif-Bold.ttf [--png DIR] [--icons DIR]
//          [--windows-icon FILE] [--raw] OUT.dat
// --png DIR also writes each picture object N as DIR/N.png with the palette it is shown with;
// --icons DIR writes the game's icon at every size as DIR/NxN/apps/kralovanka.png (an icon theme's layout);
// --windows-icon FILE writes every size into one .ico, for the Windows programs' resources;
// --raw stores every object uncompressed (a seed for the fuzzer).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "colors.h"
#include "font.h"
#include "icon.h"
#include "pictures.h"
#include "format/datafile.h"
#include "platform/files.h"

int main(int argc, char** argv)
{
    std::string font_path, serif_path, png_dir, icon_dir, ico_path, out;
    bool raw = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--font" && i + 1 < argc) font_path = argv[++i];
        else if (a == "--title-font" && i + 1 < argc) serif_path = argv[++i];
        else if (a == "--png" && i + 1 < argc) png_dir = argv[++i];
        else if (a == "--icons" && i + 1 < argc) icon_dir = argv[++i];
        else if (a == "--windows-icon" && i + 1 < argc) ico_path = argv[++i];
        else if (a == "--raw") raw = true;
        else if (out.empty() && a[0] != '-') out = a;
        else {
            std::fprintf(stderr, "mkdata: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (font_path.empty() || serif_path.empty() || out.empty()) {
        std::fprintf(stderr, "usage: mkdata --font TTF --title-font TTF [--png DIR] [--icons DIR] [--windows-icon FILE] [--raw] OUT.dat\n");
        return 2;
    }
    try {
        FONT font = render_font(font_path, font_pixels);
        Fonts fonts{font, serif_path};
        PALETTE pal = make_palette();

        DATAFILE d;
        d.objects.resize(pocet_objektu);
        for (const Jazyk j : {Jazyk::cs, Jazyk::en}) {
            auto cislo = [j](int n) { return j == Jazyk::en ? anglicky_objekt(n) : n; };
            d.objects[cislo(obj_chyba_load)] = draw_error_popup(fonts, true, j);
            d.objects[cislo(obj_chyba_save)] = draw_error_popup(fonts, false, j);
            d.objects[cislo(obj_titul)] = draw_title(fonts, j);
            d.objects[cislo(obj_konec)] = draw_quit_popup(fonts, j);
            d.objects[cislo(obj_hra)] = draw_game_screen(fonts, j);
        }
        d.objects[obj_pal_titul] = pal;
        d.objects[obj_mys1] = draw_pointer(false);
        d.objects[obj_mys2] = draw_pointer(true);
        d.objects[obj_pruh] = draw_title_strip();
        d.objects[obj_pal_hra] = pal;
        d.objects[obj_font] = std::move(font);

        if (!save_datafile(out, d, !raw)) throw std::runtime_error("cannot write " + out);
        // What we wrote must load: the generator and the loader agree on every check.
        if (!load_datafile(out)) throw std::runtime_error(out + " does not load back: " + datafile_error());
        if (!png_dir.empty())
            for (int n = 0; n < pocet_objektu; ++n)
                if (const BITMAP* b = d.bitmap(n)) {
                    const PALETTE& p = *d.palette(cesky_objekt(n) == obj_titul ? obj_pal_titul : obj_pal_hra);
                    std::string path = png_dir + "/" + std::to_string(n) + ".png";
                    if (!save_png(path, *b, p)) throw std::runtime_error("cannot write " + path);
                }
        const bool icons = !icon_dir.empty() || !ico_path.empty();
        const BITMAP scene = icons ? draw_title_scene() : BITMAP{};
        std::vector<std::pair<int, std::vector<uint8_t>>> pngs;
        for (int size : icons ? std::span<const int>(icon_sizes) : std::span<const int>()) {
            pngs.emplace_back(size, icon_png(draw_icon(scene, pal, size), size));
            if (pngs.back().second.empty()) throw std::runtime_error("cannot encode the icon");
            if (icon_dir.empty()) continue;
            std::string folder = icon_dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
            std::filesystem::create_directories(folder);
            if (!write_file_atomically(folder + "/kralovanka.png", pngs.back().second))
                throw std::runtime_error("cannot write the icon in " + folder);
        }
        if (!ico_path.empty() && !write_file_atomically(ico_path, windows_icon(pngs)))
            throw std::runtime_error("cannot write " + ico_path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
