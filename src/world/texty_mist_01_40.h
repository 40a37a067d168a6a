// Descriptions, hints and talk of locations 1-40.
#pragma once

#include "world/texts.h"

inline constexpr TextyMista texty_mist_01_40[] = {
    // 1: the main room of the cottage, mother darning
    {1, "Jsi v hlavní místnosti vaší dřevěné chalupy. Žádný přepych tu nenajdeš, ale je tu teplo a útulno. Maminka sedí u stolu a látá ponožky, jako by na světě nic jiného nebylo."_w,
     {"Než se vydáš zachránit království, pořádně se doma porozhlédni. Na draka se s prázdnou nechodí."_w,
      "Máš už všechno? Tak hurá za princeznou!"_w},
     {"Maminka si tě vůbec nevšímá a dál látá ponožky."_w,
      "Maminka se na tebe usmála. Když jsi jí řekl, že odcházíš, napekla ti na cestu buchty a nechala ti je na stole."_w}},
    // 2: the parents' bedroom
    {2, "Jsi v malé ložnici tvých rodičů. Všechno tu voní lesem, jako by sem otec každý den přinášel na šatech kus hvozdu. Ven se odsud dostaneš jen přes hlavní místnost."_w},
    // 3: before the cottage door
    {3, "Stojíš před dveřmi rodné chalupy. Kolem stavení vede cestička na dvorek za chalupou, další cesta míří k rozcestí a úzká pěšina do lesa, odkud je slyšet otcova sekera."_w,
     {"Našel jsi doma všechno, co by se ti mohlo hodit? Tak sebou hoď, než království zachrání někdo jiný!"_w, ""_w}},
    // 4: the back yard with Gor's kennel
    {4, "Jsi na dvorku za chalupou. Zem je udusaná jako mlat, a není divu: stojí tu bouda vašeho psa Gora a ten nevydrží ani chvíli v klidu."_w,
     {""_w, ""_w},
     {"Gor na tebe radostně vrtí ocasem, až se mu celý zadek kroutí."_w, ""_w}},
    // 5: the cowshed
    {5, "Jsi v chlévě, kde bydlí jediná kráva, kterou máte. Je to tu znát na první pohled, a ještě víc na první čich. Všude kolem bzučí mouchy, až nevíš, kam dřív plácnout."_w,
     {""_w, ""_w},
     {"Kráva ani nezvedne hlavu a klidně přežvykuje dál."_w, ""_w}},
    // 6: the meadow behind the cottage
    {6, "Jsi na malé pastvině za chalupou. Tráva je tu šťavnatá a celá louka kvete všemi barvami, až by sis do ní nejraději lehl a na nějakého draka úplně zapomněl."_w},
    // 7: father's beech wood
    {7, "Jsi v bukovém lese nedaleko chalupy. Tvůj otec tu od rána do večera kácí stromy a od jeho sekery létají třísky na všechny strany."_w,
     {""_w, ""_w},
     {"Otec mlčí jako zařezaný. Radši pracuje, než by se s tebou vybavoval."_w, ""_w}},
    // 8: the crossroads at the pine forest, the sleeping tramp
    {8, "Stojíš na rozcestí na kraji borového lesa. Jedna cesta vede domů, druhá k jezeru, třetí ke strži a čtvrtá do temného lesa. Z příkopu u cesty se ozývá chrápání."_w,
     {"Královský zámek s princeznou leží až daleko za lesem."_w, ""_w},
     {"Bezdomovec na tebe chvíli mžourá, něco nevrle zabručí a zase usne."_w,
      "Bezdomovec na tebe chvíli mžourá, něco nevrle zabručí a zase usne."_w}},
    // 9: the near edge of the gorge
    {9, "Stojíš na skalnatém okraji strže. Je široká asi tři sáhy a dno je tak hluboko, že ho ani nevidíš. Kdo by sem spadl, ten by se už nevrátil."_w,
     {"Strž jen tak přeskočit nepůjde."_w, ""_w},
     {"Rád by sis s někým popovídal, jenže tady není nikdo, kdo by ti odpověděl."_w,
      "Mluvíš do větru. Kolem jsou jen skály a hluboká strž a ty tě poslouchat nebudou."_w}},
    // 10: the far edge of the gorge
    {10, "Jsi na skalní plošině na druhé straně strže. Na sever odtud vede stezka ke skalám. Jestli se chceš vrátit, musíš zpátky přes spadlý strom."_w},
    // 11: the south landing of the lake, the ferryman
    {11, "Jsi u přístaviště na jižním břehu jezera. Voda je tmavá, hluboká a hladká jako zrcadlo. U mola tu obvykle čeká převozník, který vozí lidi na druhý břeh."_w,
     {"Jak se asi dostaneš na druhou stranu?"_w, ""_w},
     {"Převozník mluví jen o jídle. Ze všeho nejraději prý má pořádnou pečínku."_w, ""_w}},
    // 12: the north landing of the lake
    {12, "Jsi u přístaviště na severním břehu jezera. Na západě se táhne pláž, na východě se nad vodou zvedá útes a na sever stoupá pěšina do kopce."_w,
     {"Loďku máš, takže na jižní břeh se kdykoli vrátíš."_w, ""_w}},
    // 13: among the rocks, in the dead land
    {13, "Jsi mezi obrovskými skalními útvary. Slunce tu nemilosrdně pálí a všude kolem je mrtvá, vyprahlá zem. Mezi skalami vidíš cestu k nějaké bráně a další k pomníku."_w},
    // 14: the dark forest
    {14, "Jsi v temném jehličnatém lese. Je tu vlhko a šero, jako by sem slunce nikdy nesvítilo. Cesty odtud vedou zpátky na rozcestí, na kraj lesa a k domku čarodějnice."_w,
     {"Čarodějnice je prý velice moudrá. Ta by ti mohla poradit."_w, ""_w}},
    // 15: the clearing before the witch's house
    {15, "Stojíš na mýtince před domkem čarodějnice. Čekal bys nějakou zpuchřelou chatrč, ale domek je k tvému překvapení čistý a upravený."_w,
     {"Čarodějnice se bát nemusíš. Je hodná a ví toho spoustu."_w,
      "Zatím ti to jde dobře, jen tak dál!"_w}},
    // 16: inside the witch's house
    {16, "Jsi v domku čarodějnice. Má jen jednu světnici, ale ta je plná podivných věcí: sušených bylin, baněk, kostí a kdovíčeho ještě. Uprostřed toho všeho vládne sama paní domu."_w,
     {"Čarodějnice ti jistě poradí, ale zadarmo to nebude. Něco za něco."_w,
      "Čarodějnice ti už víc nepomůže."_w},
     {"Čarodějnice tě jen roztržitě odbude. Vypadá, jako by někoho nebo něco hledala."_w,
      "Čarodějnice ti radí: „Na draka jdi jedině se zlatohřívákem, ve zlatém brnění a s diamantovým mečem.“"_w}},
    // 17: the red beach
    {17, "Jsi na široké pláži. Písek je tu podivně rudý a nikde na něm nevidíš ani jedinou stopu, jako by sem ještě nikdo nevkročil. Od západu sem vítr přináší zápach hniloby."_w},
    // 18: the stinking west end of the beach
    {18, "Došel jsi na západní konec pláže. Dál už cesta nevede a zápach hniloby je tu tak silný, že se ti zvedá žaludek."_w,
     {"S takovým smradem by ses tu neměl dlouho zdržovat."_w, ""_w}},
    // 19: the mossy cliff at the east end of the lake
    {19, "Jsi u útesu na východním konci jezera. Skála je celá porostlá mechem a v písku pod ní je spousta stop, jako by se tu scházel celý kraj."_w},
    // 20: before the fisherman's hut
    {20, "Stojíš před rybářovou chatou. Je napůl rozpadlá a na první pohled je vidět, že tu už dávno nikdo nebydlí."_w,
     {"Rybář dobře věděl, proč odsud odešel. Tady žádné štěstí nechytíš."_w, ""_w}},
    // 21: inside the fisherman's hut
    {21, "Jsi uvnitř rybářovy chaty. Trámy jsou shnilé, podlaha se ti pod nohama prohýbá a děravou střechou sem fouká vítr. Všechno tu hnije a páchne zatuchlinou."_w,
     {"Vezmi si, co chceš, a zmiz, než ti ta chata spadne na hlavu."_w, ""_w}},
    // 22: the forest clearing where the wayfarer rests
    {22, "Jsi na lesním palouku. Stojí tu čerstvé pařezy, které přímo lákají k odpočinku, a tak si tu rád posedí leckterý pocestný."_w,
     {"Pocestný toho už hodně viděl. Možná by ti mohl poradit."_w,
      "Je tu příjemně a dobře se tu odpočívá, ale nezapomeň na svůj úkol."_w},
     {"Příjemně sis s pocestným popovídal o všem možném."_w,
      "Pocestný ti prozradil: „Zlatohříváka drží obr vysoko v horách a nejlepší zbraň najdeš až za městem bojovníků.“ Pak se rozloučil a odešel."_w}},
    // 23: the forest spring
    {23, "Jsi u studánky. Tohle je nejkrásnější místo v celém lese: čistá voda, zelené stromy kolem a ptáci, kteří tu zpívají jako o závod."_w,
     {"Je tu krásně, ale lenošením království nezachráníš."_w, ""_w}},
    // 24: the forest edge under the lime tree
    {24, "Jsi na kraji lesa pod vysokou lípou. Je horký letní den a její stín je široko daleko jediné místo, kde se dá vydržet."_w,
     {"Na ohni by se možná dalo něco opéct. Ohniště tu koneckonců je."_w, ""_w}},
    // 25: before the hunter's cabin
    {25, "Stojíš před myslivcovým srubem. Dveře jsou zamčené a myslivec je zřejmě někde v lese. Hned tak se asi nevrátí."_w},
    // 26: the mown meadow at noon
    {26, "Jdeš po kamenité cestě přes čerstvě posekanou louku. Je poledne, slunce praží a nikde kolem nikoho nevidíš."_w,
     {"Nezdržuj se tu dlouho, nebo dostaneš úpal."_w, ""_w}},
    // 27: the edge of the harvested field
    {27, "Jsi na kraji pole, ze kterého už sklidili úrodu. V brázdách se hemží ptáci a zobou, co po žních zůstalo."_w,
     {"Samotné pole ti k zabití draka nepomůže."_w, ""_w}},
    // 28: the fish pond
    {28, "Jsi u malého rybníka. Lemují ho vrby, které smáčejí své dlouhé větve ve vodě."_w,
     {"Možná by se tu dalo něco chytit."_w, ""_w}},
    // 29: the brook, the girl
    {29, "Jsi u potoka, který napájí rybník. Voda je tak čistá, že vidíš každý kamínek na dně. Od vody se ozývá šplouchání a dívčí smích."_w,
     {"Čím bys asi tak mohl děvečku potěšit?"_w, ""_w},
     {"Děvečka se jen směje a na nic ti neodpoví."_w, ""_w}},
    // 30: the farmhouse
    {30, "Stojíš před velkým selským stavením. Omítka je čerstvě nabílená a po dvoře pobíhají slepice, husy a kachny. Je vidět, že hospodář má všechno pevně v rukou."_w,
     {"Tuláky jako ty do stavení nepustí. Kdo ale sedlákovi pomůže, ten tu nepřijde zkrátka."_w, ""_w},
     {"Sedlák jen naříká nad zlomenou násadou a tebe si ani nevšimne."_w, ""_w}},
    // 31: the windmill on the hill
    {31, "Jsi u větrného mlýna na kopci. Lopatky se netočí a mlýn stojí. Odsud je dobře vidět královské město, celé ověšené černými prapory."_w,
     {"Je odsud nádherný výhled. Až bude drak mrtvý, bude to město ještě krásnější."_w, ""_w},
     {"Mlynář jen zamumlá ze spaní a otočí se na druhý bok. Musí být pořádně uondaný."_w, ""_w}},
    // 32: the hermit's cabin on the hillside
    {32, "Jsi u dřevěné chaty na úbočí kopce. Před ní sedí poustevník, který tu žije úplně sám a nikdy nepromluví ani slovo."_w,
     {"Udělej něco, aby se poustevník necítil tak osamělý."_w, ""_w},
     {"Poustevník je němý, takže ti neodpoví."_w, ""_w}},
    // 33: the hilltop
    {33, "Jsi na vrcholu kopce. Na jihu se leskne jezero, na západě stojí chata, na severu se otvírá údolí a za ním zasněžené hory. Na východ se táhne planina."_w},
    // 34: the neglected valley
    {34, "Jsi v širokém údolí. Kdysi tu asi bývaly pastviny, ale teď tu všechno zarůstá a nikdo se o nic nestará."_w},
    // 35: the devil's height
    {35, "Vystoupal jsi na skalnatý vrch. Je tu mlha a zima, že by ani psa nevyhnal, a všude páchne síra. Cestu dál hlídá čert."_w,
     {"Přes čerta se jen tak nedostaneš. S takovým je lepší se skamarádit než prát."_w, ""_w},
     {"Čert mluví nějakou pekelnou řečí, které vůbec nerozumíš."_w, ""_w}},
    // 36: the castle gate in the fog
    {36, "Stojíš před mohutnou bránou hradu. Zdá se, že tu nikdo není, ale ve studené mlze tě neopouští pocit, že ti hrozí nebezpečí."_w,
     {"Bude lepší, když tě na hradě nikdo neuvidí."_w, ""_w}},
    // 37: the castle courtyard
    {37, "Jsi na malém hradním nádvoří. Stojí tu jen věž a nízká budova. Všude je takové ticho, že ti z něj běhá mráz po zádech."_w,
     {"Až přestane působit elixír neviditelnosti, obr tě najde. Nezdržuj se tu!"_w, ""_w}},
    // 38: the stable, the golden-maned horse
    {38, "Jsi v koňské stáji. V šeru tu přešlapuje několik obyčejných koní a všude voní seno. U hrazení v rohu mívá své místo kůň se zlatou hřívou."_w,
     {"Zlatohřívák je určitě ze všech koní nejlepší."_w, ""_w}},
    // 39: the dark tower with the broken stairs
    {39, "Jsi v temné kamenné věži. Světlo sem vrhají jen dvě pochodně zasazené vysoko ve zdi, kam nedosáhneš. Schody nahoru jsou rozbité a výš už se nedostaneš."_w,
     {"Až přestane působit elixír neviditelnosti, obr tě najde. Nezdržuj se tu!"_w, ""_w}},
    // 40: the bleak plateau edged with thorns
    {40, "Jsi na pusté planině. Lemuje ji husté trnité křoví a cesta na východ je jím úplně zarostlá."_w,
     {"Tím křovím na východ se bez pořádné výbavy neprodereš."_w, ""_w}},
    {0},
};
