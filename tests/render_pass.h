// One pass of a module rendered frame by frame exactly as the player's audio callback renders it.
#pragma once

#include <xmp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/music_internal.h"

// Interleaved 16-bit stereo at 44.1 kHz; empty when libxmp cannot load the file.
inline std::vector<int16_t> render_pass(const std::string& path)
{
    std::vector<int16_t> samples;
    xmp_context c = xmp_create_context();
    if (xmp_load_module(c, path.c_str()) != 0) {
        xmp_free_context(c);
        return samples;
    }
    xmp_start_player(c, 44100, 0);
    xmp_set_player(c, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
    xmp_set_player(c, XMP_PLAYER_MIX, music_detail::stereo_mix);
    xmp_frame_info fi;
    while (xmp_play_frame(c) == 0) {
        xmp_get_frame_info(c, &fi);
        if (fi.loop_count > 0) break;
        const auto* b = static_cast<const int16_t*>(fi.buffer);
        samples.insert(samples.end(), b, b + fi.buffer_size / 2);
    }
    xmp_end_player(c);
    xmp_release_module(c);
    xmp_free_context(c);
    return samples;
}
