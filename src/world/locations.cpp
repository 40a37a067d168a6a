// The map at the start of a game: every location's label, neighbours, items lying there and its hint and
// talk states. The written texts come from the texty_mist_* lists and are joined to these rows by number
// when the program is compiled.
#include <array>

#include "rovadedu.h"
#include "world/texts.h"
#include "world/texty_mist_01_40.h"
#include "world/texty_mist_41_80.h"
#include "world/en/names.h"
#include "world/en/tables.h"
#include "world/en/texty_mist_01_40.h"
#include "world/en/texty_mist_41_80.h"

namespace {

struct Misto {
    int cislo;                       // written out so that a missing or extra row does not compile
    Text nazev;
    std::array<int32_t, 4> sousede;
    std::array<int32_t, 5> veci;
    int32_t pomoc_stav;
    int32_t mluv_stav;
};

// clang-format off
constexpr std::array<Misto, pocet_pozic> mista = {{
    // #  nazev                          sousede           veci                 pomoc mluv
    {0,  ""_w,                          {},               {3, 2},              0, 0},  // placeholder, never entered
    {1,  "Do hlavní místnosti"_w,       {2, 3},           {2, 3, 6, 7},        0, 0},  // main room of the cottage, mother darning
    {2,  "Do ložnice rodičů"_w,         {1},              {8, 10, 11},         2, 2},  // parents' bedroom
    {3,  "Před rodnou chalupu"_w,       {1, 4, 7, 8},     {13, 15, 16},        0, 2},  // before the cottage door
    {4,  "Za rodnou chalupu"_w,         {3, 5, 6},        {34, 27, 28, 1},     2, 0},  // back yard with Gor's kennel
    {5,  "Do chléva"_w,                 {4},              {30, 31, 33},        2, 0},  // cowshed
    {6,  "Na louku za chalupou"_w,      {4, 7},           {25, 36},            2, 2},  // flowering pasture
    {7,  "Za otcem do lesa"_w,          {3, 6},           {40, 39},            2, 0},  // beech wood, father felling trees
    {8,  "Na rozcestí"_w,               {3, 9, 11, 14},   {41},                0, 0},  // crossroads, sleeping tramp
    {9,  "Na okraj strže"_w,            {8, 10},          {44},                0, 0},  // near edge of the gorge
    {10, "Na okraj strže"_w,            {9, 13},          {45, 72},            2, 2},  // far edge of the gorge
    {11, "K přístavišti jezera"_w,      {8, 12, 20},      {48, 61},            0, 0},  // south landing, the ferryman
    {12, "K přístavišti jezera"_w,      {11, 17, 19, 33}, {49, 61},            0, 2},  // north landing
    {13, "Do skal"_w,                   {10, 42, 44},     {50},                2, 2},  // hot dead rocks
    {14, "Do temného lesa"_w,           {8, 15, 24},      {54, 53},            0, 2},  // dark damp forest
    {15, "Před dům čarodějnice"_w,      {14, 16},         {56, 57},            0, 2},  // clearing before the witch's cottage
    {16, "Do domu čarodějnice"_w,       {15},             {58},                0, 0},  // inside, the witch
    {17, "Na pláž"_w,                   {12, 18, 32},     {60, 61},            2, 2},  // red-sand beach
    {18, "Za zápachem"_w,               {17},             {61},                0, 2},  // stinking end of the beach
    {19, "K útesu"_w,                   {12},             {62},                2, 2},  // mossy cliff, the oyster
    {20, "Před rybářovu chatu"_w,       {11, 21, 22},     {61, 65},            0, 2},  // before the fisherman's hut
    {21, "Do rybářovy chaty"_w,         {20},             {66, 67},            0, 2},  // inside the rotting hut
    {22, "Na lesní palouk"_w,           {20, 23, 25},     {69},                0, 0},  // clearing, the wayfarer
    {23, "Ke studánce"_w,               {22, 24, 25},     {76},                0, 2},  // forest spring
    {24, "Na kraj lesa"_w,              {23, 14, 25, 26}, {51},                0, 2},  // forest edge, cold fireplace
    {25, "K myslivcově srubu"_w,        {23, 24, 22},     {81},                2, 2},  // hunter's locked cabin
    {26, "Na louku"_w,                  {24, 27, 28, 29}, {},                  0, 2},  // mown meadow
    {27, "Na pole"_w,                   {26, 29, 30, 31}, {82},                0, 2},  // harvested field
    {28, "K rybníku"_w,                 {26, 29},         {85},                0, 2},  // fish pond
    {29, "K potoku"_w,                  {26, 27, 28},     {87},                0, 0},  // brook, the girl
    {30, "K selskému stavení"_w,        {27, 31},         {89},                0, 0},  // farmhouse, the farmer
    {31, "Ke mlýnu"_w,                  {27, 30, 66},     {92},                0, 0},  // windmill, the sleeping miller
    {32, "K dřevěné chatě"_w,           {17, 33},         {93},                0, 0},  // hermit's log cabin
    {33, "Na kopec"_w,                  {12, 32, 34, 40}, {95},                2, 2},  // hilltop
    {34, "Do údolí"_w,                  {33, 35},         {110},               2, 2},  // neglected valley
    {35, "Na čertův vrch"_w,            {34, 36},         {98},                0, 0},  // devil's hill
    {36, "K bráně"_w,                   {35, 37},         {101},               0, 2},  // the giant's castle gate
    {37, "Na nádvoří"_w,                {36, 38, 39},     {},                  0, 2},  // castle courtyard
    {38, "Do budovy"_w,                 {37},             {103, 104},          0, 2},  // stable, the golden-maned horse
    {39, "Do věže"_w,                   {37},             {105, 106},          0, 2},  // dark tower
    {40, "Na planinu"_w,                {33, 41},         {113},               0, 2},  // bleak plateau, the wolf
    {41, "Na východ"_w,                 {40},             {115},               0, 2},  // robbers' clearing beyond the thorns
    {42, "K bráně"_w,                   {13, 43, 44, 45}, {117},               0, 2},  // stone gate of the deserted town
    {43, "Ke studni"_w,                 {42, 50, 51, 52}, {118, 119},          2, 2},  // town square with the well
    {44, "K pomníku"_w,                 {42, 13, 59},     {120},               2, 2},  // marble monument
    {45, "Ke kameni"_w,                 {42, 46, 48},     {128},               2, 2},  // rock carved into a god
    {46, "Na kraj pouště"_w,            {45, 47, 48},     {130},               0, 2},  // edge of the desert
    {47, "Do pouště"_w,                 {46},             {121},               2, 0},  // oasis, the mage
    {48, "Před důl"_w,                  {45, 46, 49},     {},                  0, 2},  // before the gold mine
    {49, "Do dolu"_w,                   {48},             {123},               2, 2},  // inside the gassy mine
    {50, "Do kamenného domu"_w,         {43},             {97, 126},           2, 2},  // stone house
    {51, "Do slaměného domu"_w,         {43},             {129, 75, 112},      2, 2},  // straw hut
    {52, "Na vyvýšeninu"_w,             {43},             {131},               0, 2},  // rise before the cave; 53 opens as the second neighbour
    {53, "Na kraj jeskyně"_w,           {54},             {},                  0, 2},  // cave edge, no way back
    {54, "Do výklenku"_w,               {53, 55},         {134},               0, 2},  // niche, the rat
    {55, "Na rozcestí"_w,               {54, 56, 57},     {},                  2, 2},  // junction of cave passages
    {56, "Na sever"_w,                  {55},             {136},               0, 2},  // cold dead end, the chest
    {57, "Na jih"_w,                    {55, 58},         {},                  0, 2},  // dry passage sloping south
    {58, "Na jih"_w,                    {},               {},                  2, 2},  // passage into the mine: whoever enters lands at 49
    {59, "K mostu"_w,                   {44, 60},         {137},               0, 2},  // bridgehead, the troll
    {60, "K mostu"_w,                   {59, 61, 62},     {},                  2, 2},  // forest end of the bridge
    {61, "Do lesa"_w,                   {60, 63},         {139},               0, 2},  // dense forest, hot spring
    {62, "Na kraj propasti"_w,          {60, 63},         {142},               2, 2},  // forest edge at the chasm
    {63, "Před dům"_w,                  {61, 62, 64},     {144},               0, 2},  // before the lonely house
    {64, "Do hlavní místnosti"_w,       {63, 65},         {146, 147},          0, 2},  // the house's hall
    {65, "Do místnosti"_w,              {64},             {152, 153},          2, 2},  // side room, the diamond sword
    {66, "Na kraj města"_w,             {31, 67, 71},     {154},               2, 0},  // edge of the royal town, the sick man
    {67, "Na náves"_w,                  {66, 68, 69, 70}, {},                  0, 2},  // village green
    {68, "Do kostela"_w,                {67},             {156, 149},          2, 0},  // church
    {69, "K hostinci"_w,                {67, 72},         {157},               0, 2},  // closed inn
    {70, "Na předměstí"_w,              {67, 71, 72, 73}, {},                  2, 0},  // suburb
    {71, "Na náměstí"_w,                {70, 66, 74, 76}, {158},               0, 0},  // square with the lime trees
    {72, "K ševci"_w,                   {69, 70},         {160},               0, 0},  // shoemaker
    {73, "Ke kováři"_w,                 {70},             {162, 165},          0, 0},  // smithy
    {74, "Do parku"_w,                  {71, 75, 77},     {166},               2, 2},  // town park
    {75, "Ke klenotníkovi"_w,           {74},             {167},               0, 0},  // jeweller
    {76, "Před zámek"_w,                {71, 77, 78},     {169},               0, 0},  // before the royal castle, the guard
    {77, "Ke krejčímu"_w,               {74, 76},         {170, 172},          0, 0},  // royal tailor
    {78, "Do zámku"_w,                  {76, 79},         {173},               0, 0},  // throne hall, the king
    {79, "Na draka"_w,                  {80},             {},                  0, 2},  // foot of the dragon's mountain
    {80, "Na draka"_w,                  {},               {175},               0, 0},  // the summit, the dragon
}};
// clang-format on

// A location's row before its texts: its label in the edition, its neighbours, items and states.
constexpr Pozice radek_mista(const Misto& m, Text nazev)
{
    return Pozice{nazev, m.sousede, ""_w, m.pomoc_stav, {""_w, ""_w}, m.veci, m.mluv_stav, {""_w, ""_w}};
}

}  // namespace

constexpr std::array<Pozice, pocet_pozic> pozice1 =
    sestav(mista, nazvy(mista), radek_mista, texty_mist_01_40, texty_mist_41_80);
constexpr std::array<Pozice, pocet_pozic> pozice1_en =
    sestav(mista, en::nazvy_mist, radek_mista, texty_mist_01_40_en, texty_mist_41_80_en);
