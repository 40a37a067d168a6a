// The game's fixed messages, in the order of their block. The three name messages (vezmi, poloz,
// nevezmes) are stored as a prefix ending in a blank, then room for the name: whoever shows one
// writes the prefix, the item's name and a full stop, and never the stored blanks.
#include "rovadedu.h"
#include "world/messages.h"

namespace cs {

// ---- The location panel and the verbs --------------------------------------------------------------

// Both are appended straight after the description's last sentence, hence the leading blank.
constexpr Text neni_nic = " Jinak tu není už nic, co by tě zaujalo."_w;
constexpr Text vidis_tu = " Vidíš tu "_w;
constexpr Text nejde_prozk = "Nemáš nic, co by jsi mohl prozkoumat."_w;
constexpr Text nejde_vzit = "Není tady nic, co by jsi mohl vzít."_w;
constexpr Text nemuz_vzit = "Už máš u sebe moc věcí. Jestli chceš opravdu něco vzít, musíš nějakou věc položit."_w;
constexpr Text neni_misto = "Už tu není místo, kam by jsi mohl něco položit."_w;
constexpr Text nic_nemas = "Nemáš nic, co by jsi mohl položit"_w;  // the only refusal without a full stop
constexpr Text vezmi = "O.K. Vzal jsi                 "_w;
constexpr Text poloz = "O.K. Položil jsi                 "_w;
constexpr Text nevezmes = "Jsi normální? To bych rád věděl, jak chceš vzít             "_w;
constexpr Text neumim_pomoc1 = "Nevím, jak bych ti teď mohl tady pomoci. Zkus přemýšlet sám!"_w;
constexpr Text neumim_pomoc2 = "Tak na to zapomeň. Ode mě se teď pomoci nedočkáš."_w;
constexpr Text nejde_mluvit1 = "Ty jsi teda pěkně ukecaný. Ale nemáš nikoho, kdo by tě poslouchal."_w;
constexpr Text nejde_mluvit2 = "Mluvíš a mluvíš, jenomže nevím proč. Vždyť tu není nikdo, kdo by tě poslouchal!"_w;
constexpr Text nejde_pouzit = "Nechápu, jak můžeš chtít něco použít, když u sebe nic nemáš!"_w;

// ---- Deaths and refusals of the moves and uses, and the fight with the dragon -------------------------

constexpr Text nepreskoc =
    "Rozběhl ses a zkusil strž přeskočit. Druhý okraj byl ale příliš daleko, nedoskočil jsi "
    "a pád do hloubky jsi nemohl přežít..."_w;
constexpr Text noobuv =
    "Pokusil jsi přejít roklinu po spadlém stromě, ale uklouzl jsi a spadl do bezedné hloubky. "
    "Pád jsi nemohl přežít..."_w;
constexpr Text noplav =
    "Rozhodl ses jezero přeplavat. Protější břeh byl ale mnohem dál, než se zdálo. V "
    "polovině cesty tě opustily síly, voda se nad tebou zavřela a utonul jsi. Teď už "
    "království nezachráníš..."_w;
constexpr Text konec_cert =
    "Snažil jsi se jít k bráně, ale hlídající čert tě sebral a odnesl do pekla. "
    "Teď už království nezachráníš..."_w;
constexpr Text konec_obr =
    "Prošel jsi bránou do hradu. Hned za ní na tebe číhal obr. Sevřel tě v dlani jako hračku "
    "a mrštil tebou do propasti za hradem..."_w;
constexpr Text no_unif =
    "Snažil ses prodrat trnitým křovím, ale trny ti roztrhaly šaty i kůži. Rány se ti "
    "zanítily a zanedlouho jsi zemřel na otravu krve..."_w;
constexpr Text no_retiz =
    "Vydal ses k bráně, ale jakmile jsi vstoupil pod její oblouk, zřítila se na tebe ostrá "
    "mříž a probodla tě. Byla to aspoň rychlá smrt..."_w;
constexpr Text no_mapa =
    "Vešel jsi do neznámé pouště. Bloudil jsi dlouho a cestu zpět jsi už nenašel. "
    "Zemřel jsi žízní a vyčerpáním."_w;
constexpr Text no_maska =
    "Vstoupil jsi do dolu. Plyn, který tu unikal, tě okamžitě omámil. Upadl jsi do bezvědomí "
    "a už ses neprobral. Tvůj život skončil v temném dole..."_w;

constexpr Text no_pes = "Ihned, jak se objevil větší otvor v jeskyni, vyběhla z ní příšera a na místě tě roztrhala."_w;
constexpr Text yes_pes =
    "Z jeskyně na tebe vyrazila strašlivá příšera. V tu ránu se však objevil vlk, kterému "
    "jsi kdysi pomohl. Vrhl se na ni, roztrhal ji na kusy, a když tak splatil svůj dluh, "
    "zase zmizel."_w;
constexpr Text no_jed =
    "Chtěl jsi odtud odejít, ale krysa se vrhla na tvoje nohy. Za chvíly přiběhly další "
    "a už jsi jim nedokázal uniknout..."_w;
constexpr Text smrt_krysy =
    "Hodil jsi kryse maso. Jeho zápach přilákal další krysy. Jakmile sežraly maso, vrhly se "
    "na tebe. Neměl jsi jak uniknout..."_w;
constexpr Text no_pochod =
    "Byla tu tma jako v pytli. Šlápl jsi do hluboké jámy a zlomil sis nohu. Ven ses už "
    "nedostal a pomalu jsi tam umíral, sám a opuštěný..."_w;
constexpr Text trollmost = "Chtěl jsi projít přes most, ale troll ti zastoupil cestu a nechce tě pustit dál."_w;
constexpr Text nokriz =
    "Jakmile jsi vstoupil do téhle místnosti, vrhnul se na tebe upír. Nedokázal jsi se mu ubránit!"_w;
constexpr Text dumzamceny = "Chtěl jsi projít dveřmi dovnitř, ale je zamčeno!"_w;
constexpr Text nokutna =
    "Chtěl jsi vejít do kostela, ale místní farář si tě všimnul a vyvedl tě zpět na náves."_w;
constexpr Text nomovezamek =
    "Chtěl jsi projít kolem strážníka do zámku, ale ten tě zastavil a řekl ti, že tam nesmíš."_w;
constexpr Text kralnodrak = "Nemůžeš jít na draka bez králova svolení!"_w;
constexpr Text nokun =
    "Vydal ses na horu pěšky. Cesta byla strmá, a když už jsi byl skoro nahoře, úplně "
    "vyčerpaný jsi uklouzl a zřítil ses do propasti. Tady tvé putování končí..."_w;
// The closing blank belongs to the text.
constexpr Text nobrneni =
    "Statečně ses vrhl na draka s diamantovým mečem v ruce. Neměl jsi však nic, co by tě "
    "ochránilo před jeho plameny, a oheň tě spálil. Zemřel jsi jako hrdina, ale cíle jsi "
    "nedosáhl. "_w;
constexpr Text sieg1 =
    "Vrhl ses na draka s diamantovým mečem v ruce a bojoval jsi jako opravdový hrdina. Drak "
    "na tebe chrlil oheň, ale zlaté brnění tě před jeho plameny spolehlivě chránilo."_w;
constexpr Text sieg2 = "Drak byl silný a tak to byl boj dlouhý a tuhý, ale nakonec jsi zvítězil!"_w;

// ---- The victory screen's score: textend01, the count, then one of the two verdicts ------------------

constexpr Text textend01 = "K dokončení hry jsi potřeboval "_w;
// More than 800 actions.
constexpr Text textend02 =
    " úkonů. To není špatné, ale pokud si zkusíš hru ještě jednou a budeš víc přemýšlet, "
    "uvidíš, že to příště bude ještě lepší! Jen pamatuj, že člověk nežije pouze hrami a že i od "
    "zábavy si musí občas odpočinout."_w;
// 800 actions or fewer.
constexpr Text textend03 =
    " úkonů. To je úctyhodný výkon a svědčí o tom, že při hraní opravdu uvažuješ. Gratuluji "
    "a přeji ti, aby se ti stejně dařilo i ve skutečném životě, nejen v počítačových hrách. "
    "Hodně štěstí a na shledanou!"_w;
constexpr Text Autor = "Autor"_w;

// ---- Go list entries for the three crossings -------------------------------------------------------

constexpr Text movestrz = "Přeskočit strž"_w;
constexpr Text movejezero = "Přeplavat jezero"_w;
constexpr Text movemost = "Přejít most"_w;

// ---- The information screen and the end of the story -----------------------------------------------

constexpr Text info_text = "INFORMACE O HŘE"_w;
constexpr Text info_popis =
    "Jsi Jaromír, jediný syn chudého dřevorubce, který žije se svou rodinou v osamělé "
    "chalupě na kraji lesa. Celé království bývalo šťastné a plné smíchu. Zdrojem jeho "
    "štěstí byla zázračná voda, která vyvěrala z pramenů za královským zámkem a dodávala "
    "lidem zdraví a radost. Jednoho dne však přiletěl zlý drak Flusavec, usadil se přímo u pramenů a "
    "nikoho k nim nepouští. Od té doby se zemí šíří smutek a nemoci, lidé chřadnou a na "
    "zámku vlají černé prapory. Král Dobroděj dal všude vyhlásit, že tomu, kdo zemi draka "
    "zbaví, dá polovinu království a ruku své jediné dcery, krásné princezny Jasněnky. Mnoho "
    "rytířů už to zkusilo, ale žádný se nevrátil. Pro tebe je to jediná šance, jak navždy "
    "uniknout z chudoby. Tak neváhej, vezmi si na cestu, co se ti bude hodit, a vydej se "
    "zachránit království!"_w;
constexpr Text outro_nadpis = "BLAHOPŘEJI !!!"_w;
constexpr Text outro_text =
    "Zbavil jsi zemi zla, které ji tak dlouho sužovalo. Král Dobroděj ti podle svého slibu "
    "dal polovinu království, ruku své dcery Jasněnky a k tomu jeden ze zázračných pramenů. "
    "Léčivá voda z něj vrátila radost všem lidem. Po králově smrti jsi vládl moudře a "
    "spravedlivě a stal ses šťastným a váženým mužem. Tvůj sen se splnil a o tvých "
    "hrdinských činech si lidé v celé zemi vyprávěli ještě dlouhá léta."_w;

}  // namespace cs

// The messages the game shows start as the Czech edition's; nastav_jazyk lays the other one on them.
#define ZPRAVA_CS(n) Text n = cs::n;
KRALOVANKA_ZPRAVY(ZPRAVA_CS)
#undef ZPRAVA_CS

// The empty text: clears the text window, and every text a record does without is this one.
const Text notext = ""_w;
