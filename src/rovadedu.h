// The chief header: the world's records and tables, the player's state, and the functions the
// subsystems call in each other. Everything here is plain program-wide data, read and written directly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "format/cp1250.h"
#include "world/ids.h"

// A game text: a constant, zero-terminated Windows-1250 string, never null ("" when absent).
using Text = const char*;

// One location.
struct Pozice {
    Text nazev;                      // how the Go list offers it ("Do chléva")
    std::array<int32_t, 4> sousede;  // locations Go offers from here, packed, 0 = none
    Text popis;                      // description in the location panel
    int32_t pomoc_stav;              // 0/1 selects pomoc[0]/pomoc[1]; 2 = no hint here
    std::array<Text, 2> pomoc;
    std::array<int32_t, 5> veci;     // items lying here, packed, 0 = empty slot
    int32_t mluv_stav;               // 0/1 selects mluv[0]/mluv[1]; 2 = nobody to talk to; at the
                                     // near gorge edge, where nobody talks, 1 records the fed wayfarer
    std::array<Text, 2> mluv;

    bool operator==(const Pozice&) const = default;  // texts by reference: the same string, not equal bytes
};

// One item, person, animal or fixed thing.
struct Vec {
    Text nazev;                          // accusative name, at most 12 characters
    int32_t skryta;                      // item hidden in or at this one, 0 = none
    Text popis_skryta;                   // Examine that reveals the hidden item
    Text popis;                          // every other Examine
    std::array<Text, 3> pouzij_text;     // shown when Use succeeds on cil[k]
    Text nejde_text;                     // Use with none of the targets present
    std::array<int32_t, 3> cil;          // Use targets, 0 = empty entry
    std::array<int32_t, 3> vysledek;     // what replaces cil[k]; 0 = the target disappears
    int32_t pevna;                       // 1 = cannot be taken
    int32_t priznak;                     // 1 = a tool: stays in the inventory after Use

    bool operator==(const Vec&) const = default;  // texts by reference, as for Pozice
};

inline constexpr int pocet_pozic = 81;  // locations 0-80, 1-80 used
inline constexpr int pocet_veci = 177;  // items 0-176, 1-176 used

// The constant initial tables and the working tables that data_init fills from them.
extern const std::array<Pozice, pocet_pozic> pozice1;
extern const std::array<Vec, pocet_veci> pouvec1;
extern std::array<Pozice, pocet_pozic> pozice;
extern std::array<Vec, pocet_veci> pouvec;
// Where the hero stands, in a few words ("na rozcestí"), by location.
extern const std::array<Text, pocet_pozic> kde_stoji;

// The player's state and the game's flags.
extern int32_t act_pos, old_pos, ukony, old_ukony;  // where he is / was last drawn; actions / last drawn
extern std::array<int32_t, 10> predmety;             // the inventory slots, packed, 0 = empty
extern int32_t poc_predm, obuv, oblek;               // usable slots (5 or 10); the shoes and clothes worn
// The story flags: the boat is free to cross (-1), the wolf follows, the chain is carried, the
// horse is free, the mother has had her flowers.
extern int32_t lodka, pes, retizek, kun, mamkakviti;
extern int32_t is_konec, is_konec1, is_load;  // the game ends; the program ends; a load is asked for
extern int32_t is_game;  // 0 outside a game; in one, the in-game track (1-4) the watcher starts next
extern int32_t glob1, glob2, ypos;  // the last Hint's and Talk's state; y offset of the last line drawn
extern int32_t mouse_is_click;      // set by the watcher: the pointer is over a clickable pixel
extern int32_t is_soundcard;        // the music plays

// The two editions of the game's texts. Each message and table the game shows is the edition's, laid
// on by nastav_jazyk; a save holds numbers only, so a game saved in one loads in the other.
enum class Jazyk { cs, en };
Jazyk jazyk();
// Lays the edition's messages, words and the texts of the working tables on (a game in progress goes
// on in it), and picks the tables the next data_init copies.
void nastav_jazyk(Jazyk j);

// The fixed messages, in the order of their block, in the edition's language (world/messages.h).
extern Text neni_nic, vidis_tu, nejde_prozk, nejde_vzit, nemuz_vzit, neni_misto, nic_nemas, vezmi, poloz,
    nevezmes, neumim_pomoc1, neumim_pomoc2, nejde_mluvit1, nejde_mluvit2, nejde_pouzit, nepreskoc, noobuv,
    noplav, konec_cert, konec_obr, no_unif, no_retiz, no_mapa, no_maska, no_pes, yes_pes, no_jed, smrt_krysy,
    no_pochod, trollmost, nokriz, dumzamceny, nokutna, nomovezamek, kralnodrak, nokun, nobrneni, sieg1, sieg2,
    textend01, textend02, textend03, Autor, movestrz, movejezero, movemost, info_text, info_popis,
    outro_nadpis, outro_text;
extern const Text notext;

// The edition's words that the code puts together, titles its popups with or writes on the console.
struct Slova {
    Text jdi, vezmi, poloz, prozkoumej, pouzij, nahrat;  // the choice popups' titles
    Text spojka;                                        // joins the last two names of the item sentence
    Text rozehrana, ulozena;                            // Load's rows begin with these
    std::array<Text, 3> ukony;                          // after the count: 1, 2 to 4, any other
    const std::array<Text, pocet_pozic>* kde_stoji;     // where the hero stands, for Load's rows
    const char *nelze_mys, *nelze_data, *nelze_videomod, *banner;  // plain ASCII, for any console
};
const Slova& slova();

// Puts the working tables and the player's state into a new game.
void data_init();
// Whether item vec is in one of the usable inventory slots.
bool nese(int vec);
// Whether item vec lies at location misto.
bool lezi(int misto, int vec);
// One closing-up pass after a removal: an empty slot takes the next one's item, from the first slot
// to the second-last, so the list is packed again.
void zavri_mezery(std::span<int32_t> sloty);
// The usable inventory slots.
std::span<int32_t> ruce();
// Puts vec into the first empty slot; false (and nothing changed) when every slot is taken.
bool vloz(std::span<int32_t> sloty, int32_t vec);

// A named place's or item's working row, and the slot questions asked by name.
inline Pozice& misto(MistoId m) { return pozice[cislo(m)]; }
inline Vec& predmet(VecId v) { return pouvec[cislo(v)]; }
inline bool nese(VecId v) { return nese(cislo(v)); }
inline bool lezi(MistoId m, VecId v) { return lezi(cislo(m), cislo(v)); }

// ---- Program shell ---------------------------------------------------------------------------------

struct DATAFILE;
struct BITMAP;
struct FONT;
struct Module;

extern DATAFILE* data;          // data.dat, loaded once at start-up
extern BITMAP* memory_bitmap;   // scratch copy of a full-screen background
extern BITMAP* mouse_bitm1;     // pointer sprite away from clickable pixels
extern BITMAP* mouse_bitm2;     // pointer sprite over a clickable pixel
extern Module *intromod, *music01, *music02, *music03, *music04;

// The game's font (object 2 of data.dat).
const FONT* font2();
// Picture n of data.dat (a Czech object's number) as the edition shows it.
const BITMAP* obrazek(int n);

// The whole program, start-up to shutdown; returns the exit status.
int kralovanka_main(int argc, char** argv);
// Shuts down, writes text to the console and ends the program with status 1.
[[noreturn]] void exitus(const char* text);
// The pointer watcher, every 100 ms: sprite and the next in-game track.
void mouse_click();
// The same probe at once where the left button went down, so that a quick press counts.
void mouse_press();
// Frees the pointer to the whole screen again, after a popup or an action held it in an area.
void uvolni_mys();
void view_intro();  // the title picture
void view_info();   // the information screen, until the button is pressed

// ---- Game screen -----------------------------------------------------------------------------------

void play_game();           // one game, until Quit, an ending or Load
void konec_fce();           // the quit confirmation
void print_ukon();          // the action counter
void pis_text(Text text);   // a message typed into the text window
const std::string& posledni_text();  // what the text window shows now, UTF-8 (empty once cleared)
void print_popis();         // the location panel: the description and what lies here
void u_sebe();              // the inventory panel

// ---- Actions ---------------------------------------------------------------------------------------

// The three forms of the choice popup: 150 wide for items, 300 wide for the Go list, 400 wide for
// the games Load offers.
enum class Forma { veci, mista, hry };
// Shows the title and the rows, waits for a click on a row and returns its index; on return the
// screen under the popup is restored, and the pointer is hidden and free to go anywhere again. -1
// when there is no row, or the player closed it without a choice: then the pointer shows as before,
// and the verb does nothing.
int vyber_fce(Text nadpis, const std::vector<Text>& radky, Forma forma);

// The verbs Go, Take, Drop, Examine and Use, each with its choice popup.
void jdi_do();
void vezmi_pr();
void poloz_pr();
void prozkoum_pr();
void pouzij_pr();

// ---- Game endings ---------------------------------------------------------------------------------

// The game is over (the hero is dead, or he has won): the kept game goes and text is typed; returns 1.
int konec_hry(Text text);
// Every move, after Go has set act_pos: 1 when it killed the hero, else 0 (it may refuse or redirect).
int konechrymove();
// Every item chosen in Use: 0 not concerned, 1 the game has ended, 2 fully handled.
int konechrypou(int vec);
void view_outro();  // the victory screen and the score, until the button is pressed

// ---- Saved game ------------------------------------------------------------------------------------

void save_game();  // the game into save.ulo; the save-error popup when it cannot be written
// A save offered from elsewhere (a browser's upload) becomes save.ulo when the game would load it; one
// it would not load is refused with the load-error popup, and the save already there stays.
void prijmi_nabidnutou();
// Picks the game Load takes, the kept game or save.ulo, asking through the choice popup when both can
// be loaded; nelze when neither can, zavreno when the player closed the popup without a choice. On
// the game screen the kept game is the game being played, so there Load needs the player's save
// (ze_hry). The world is left as it is.
enum class Nahrani { nelze, vybrana, zavreno };
Nahrani vyber_hru(bool ze_hry = false);
// 1 when the game picked (by vyber_hru before, else now) has been put into the world; 0 after the
// load-error popup, or when the player closed Load's popup.
int load_game();

// The kept game, beside save.ulo. Every pass of the game loop: the game as it stands, written when it
// has changed, at most once a second.
void hlidej_hru();
// The game as it stands, written now (the program or the game is being ended).
void uchovej_hru();
// The game as it stands, written into the kept game's file when it has changed, whatever the game is
// doing, and left for the system to keep (a browser's page, as it is closed): before each sleep.
void zapis_rozehranou();
// The hero is dead or has won: there is nothing left to go on with, and the kept game goes.
void hra_skoncila();
