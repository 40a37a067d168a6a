// Where the hero stands, said in a few words: the load popup names each game's place with them.
#include "rovadedu.h"

// clang-format off
const std::array<Text, pocet_pozic> kde_stoji = {
    ""_w,                          // placeholder, never entered
    "v rodné chalupě"_w,           // 1
    "v ložnici rodičů"_w,
    "před rodnou chalupou"_w,
    "za rodnou chalupou"_w,
    "v chlévě"_w,                  // 5
    "na louce za chalupou"_w,
    "u otce v lese"_w,
    "na rozcestí"_w,
    "na kraji strže"_w,
    "na druhém kraji strže"_w,     // 10
    "u přístaviště jezera"_w,
    "na druhém břehu jezera"_w,
    "ve skalách"_w,
    "v temném lese"_w,
    "před domem čarodějnice"_w,    // 15
    "v domě čarodějnice"_w,
    "na pláži"_w,
    "na konci pláže"_w,
    "u útesu"_w,
    "před rybářovou chatou"_w,     // 20
    "v rybářově chatě"_w,
    "na lesním palouku"_w,
    "u studánky"_w,
    "na kraji lesa"_w,
    "u myslivcova srubu"_w,        // 25
    "na louce"_w,
    "na poli"_w,
    "u rybníka"_w,
    "u potoka"_w,
    "u selského stavení"_w,        // 30
    "u mlýna"_w,
    "u dřevěné chaty"_w,
    "na kopci"_w,
    "v údolí"_w,
    "na čertově vrchu"_w,          // 35
    "u brány hradu"_w,
    "na nádvoří hradu"_w,
    "v budově na nádvoří"_w,
    "ve věži"_w,
    "na planině"_w,                // 40
    "na východě za planinou"_w,
    "u brány města"_w,
    "u studny"_w,
    "u pomníku"_w,
    "u kamene"_w,                  // 45
    "na kraji pouště"_w,
    "v poušti"_w,
    "před dolem"_w,
    "v dole"_w,
    "v kamenném domě"_w,           // 50
    "ve slaměném domě"_w,
    "na vyvýšenině"_w,
    "na kraji jeskyně"_w,
    "ve výklenku"_w,
    "na rozcestí v jeskyni"_w,     // 55
    "na severu jeskyně"_w,
    "na jihu jeskyně"_w,
    "v chodbě k dolu"_w,
    "u mostu"_w,
    "za mostem"_w,                 // 60
    "v lese za mostem"_w,
    "na kraji propasti"_w,
    "před osamělým domem"_w,
    "v hlavní místnosti domu"_w,
    "ve vedlejší místnosti"_w,     // 65
    "na kraji města"_w,
    "na návsi"_w,
    "v kostele"_w,
    "u hostince"_w,
    "na předměstí"_w,              // 70
    "na náměstí"_w,
    "u ševce"_w,
    "u kováře"_w,
    "v parku"_w,
    "u klenotníka"_w,              // 75
    "před zámkem"_w,
    "u krejčího"_w,
    "v zámku"_w,
    "pod dračí horou"_w,
    "na vrcholu dračí hory"_w,     // 80
};
// clang-format on
