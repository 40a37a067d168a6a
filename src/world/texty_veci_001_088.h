// Descriptions and use texts of items 1-88.
#pragma once

#include "world/texts.h"

// Holds the Czech player-facing texts for items 1 to 88 as one constant table, a record per item,
// closed by a record whose number is 0. Values are matched by position: item number, description,
// a text for something turning up at the item, a group of three texts for particular uses, and a
// text for a use with no result. A skipped position is therefore written out when a later one is
// filled, while trailing ones are left off. Records run in number order without gaps, so item n
// sits at index n - 1: the knife, 1, at index 0 and the chain, 88, at 87.
inline constexpr TextyVeci texty_veci_001_088[] = {
    // 1: knife
    {1, "Obyčejný kapesní nůž s dřevěnou střenkou. Je malý, ale ostrý jako břitva."_w, ""_w,
     {"Nožem jsi z větvičky vyřezal sošku malého dítěte. Docela se ti povedla."_w,
      "Vsunul jsi nůž mezi lastury a otevřel jsi ústřici. Uvnitř se zaleskla krásná perla."_w,
      "Nožem jsi osekanou větev oloupal a uhladil. Máš z ní rovnou, hladkou tyč."_w},
     "Chvíli sis pohrával s nožem, ale není tu nic, co by stálo za krájení."_w},
    // 2: table in the cottage (the buns turn up here after mother's talk)
    {2, "Starý dřevěný stůl, u kterého jídá celá rodina. Je poškrábaný a trochu se viklá."_w,
     "Na stole pod čistou utěrkou jsi našel maminčiny buchty s mákem."_w},
    // 3: tiled stove
    {3, "Kachlová pec, pýcha celé chalupy. V zimě z ní sálá teplo a za pecí se nejlépe spí."_w,
     "Prohlížel jsi kachlovou pec a u jejích dvířek jsi našel opřený pohrabáč."_w},
    // 4: poker
    {4, "Železný pohrabáč, černý od sazí. Maminka s ním prohrabává uhlíky v peci."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Prohrábl jsi pohrabáčem vzduch, ale uhlíky tu žádné nejsou. Maminka ho bude u pece postrádat."_w},
    // 5: yesterday's newspaper
    {5, "Včerejší noviny. Píše se v nich o drakovi Flusavcovi a o králi Dobrodějovi, který tomu, kdo draka zabije, slíbil půl království a princeznu."_w, ""_w,
     {"Vytrhl jsi z novin pár listů, zmačkal jsi je a vložil do ohniště."_w, ""_w, ""_w},
     "Znovu sis přečetl zprávu o drakovi. Nic nového ses z ní nedozvěděl, ale na podpal by se noviny hodily."_w},
    // 6: chairs
    {6, "Dvě dřevěné židle. Otec je kdysi přilepil k podlaze, aby je maminka pořád nepřesouvala."_w},
    // 7: mother
    {7, "Tvoje maminka. Koš s děravými ponožkami je pořád plný, ať jich zalátá, kolik chce."_w},
    // 8: bedside table
    {8, "Malý noční stolek s jedním šuplíkem. Celý ho prožral červotoč."_w,
     "Otevřel jsi šuplík nočního stolku a pod hromádkou ponožek jsi našel nějaké fotky."_w},
    // 9: saucy photos
    {9, "Lechtivé fotky spoře oděných slečen. Kdo by řekl, že je otec schovává v šuplíku!"_w, ""_w,
     {"Strčil jsi bezdomovci fotky pod nos. Aniž by otevřel oči, vytrhl ti je z ruky, přitiskl si je k hrudi a chrápe dál."_w, ""_w, ""_w},
     "Chvíli sis prohlížel fotky, ale pak ses zastyděl a rychle je schoval."_w},
    // 10: parents' bed
    {10, "Velká postel tvých rodičů s vysokými peřinami. Raději na ni nesedej, maminka by se zlobila."_w},
    // 11: mirror
    {11, "Staré zrcadlo v oprýskaném rámu. Dívá se z něj na tebe chudý, ale odhodlaný mládenec."_w,
     "Podíval ses do zrcadla a za jeho rámem jsi objevil maminčinu rtěnku."_w,
     {""_w, ""_w, ""_w},
     "Prohlížel ses v zrcadle tak dlouho, až tě to přestalo bavit."_w},
    // 12: lipstick
    {12, "Stará rtěnka, skoro celá vypotřebovaná. Maminka se s ní maluje jen na posvícení."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Chtěl ses namalovat rtěnkou, ale včas sis uvědomil, jak bys pak vypadal."_w},
    // 13: freshly painted bench
    {13, "Lavička před chalupou, čerstvě natřená zelenou barvou. Raději si na ni nesedej."_w,
     "Lavička je čerstvě natřená. Pod ní jsi našel štětec, který tam otec po práci zapomněl."_w},
    // 14: paint brush
    {14, "Štětec se zaschlou zelenou barvou. Štětiny má tvrdé jako dráty."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Natírat už nic nemusíš, lavička je hotová. A barva na štětci stejně stihla zaschnout."_w},
    // 15: blunt axe (father sharpens it by the beeches)
    {15, "Stará otcova sekera. Je tak tupá, že bys s ní nepřesekl ani máslo."_w, ""_w,
     {"Chtěl jsi kácet buky tupou sekerou. Otec se na to nemohl dívat, sekeru ti vzal, pořádně ji nabrousil a položil na pařez."_w, ""_w, ""_w},
     "Sekl jsi tupou sekerou do země, ale sotva jsi ji škrábl."_w},
    // 16: boots
    {16, "Staré okované bagány. Jsou těžké, ale jejich podrážky drží i na kluzkém kmeni."_w, ""_w,
     {"Obul sis bagány. Jsou těžké, ale stojíš v nich pevně jako skála."_w, ""_w, ""_w}},
    // 17: clogs
    {17, "Dřeváky, ve kterých chodíš odmalička. Při každém kroku klapou."_w, ""_w,
     {"Obul sis zase své staré dřeváky. Klapou, ale jsou pohodlné."_w, ""_w, ""_w}},
    // 18: dusty shoes
    {18, "Pěkné střevíce od ševce. Jsou ale celé zaprášené, jako by léta ležely na půdě."_w, ""_w,
     {"Obul sis zaprášené střevíce. Padnou ti, jen z nich při každém kroku létá prach."_w, ""_w, ""_w}},
    // 19: splendid shoes
    {19, "Nádherné lesklé střevíce. V takových by se nemusel stydět ani princ."_w, ""_w,
     {"Obul sis nádherné střevíce. Hned jsi o kus vyšší a vykračuješ si jako šlechtic."_w, ""_w, ""_w}},
    // 20: home rags
    {20, "Tvoje staré domácí hadry. Jsou samá záplata, ale aspoň nejsou děravé."_w, ""_w,
     {"Převlékl ses zpátky do starých hadrů. Jsou pohodlné, ale parádu v nich neuděláš."_w, ""_w, ""_w}},
    // 21: sergeant's uniform
    {21, "Uniforma seržanta, ušitá ze silného sukna, s lesklými knoflíky. Je trochu ošoupaná, ale pořád vypadá vojensky."_w, ""_w,
     {"Oblékl sis uniformu seržanta. Sedí ti, jako by byla šitá na míru, a hned vypadáš odvážněji."_w, ""_w, ""_w}},
    // 22: priest's cassock
    {22, "Černá kněžská kutna z hrubé látky. Voní kadidlem a trochu i poustevníkem."_w, ""_w,
     {"Oblékl sis kutnu. Vypadáš v ní jako opravdový kněz, jen ta zbožnost ti trochu chybí."_w, ""_w, ""_w}},
    // 23: golden armour
    {23, "Zlaté brnění, které ti vykoval kovář. Třpytí se, až oči přecházejí, a je to mistrovská práce."_w, ""_w,
     {"Oblékl sis zlaté brnění. Je těžké, ale cítíš se v něm jako skutečný rytíř."_w, ""_w, ""_w}},
    // 24: fine red clothes
    {24, "Krásné červené šaty z jemného sametu, šité u královského krejčího."_w, ""_w,
     {"Oblékl sis červené šaty. Padnou ti jako ulité a vypadáš v nich skoro jako princ."_w, ""_w, ""_w}},
    // 25: backpack
    {25, "Starý kožený batoh s řemeny. Je prostorný, vejde se do něj spousta věcí."_w, ""_w,
     {"Nasadil sis batoh na záda. Teď uneseš dvakrát tolik věcí než předtím."_w, ""_w, ""_w}},
    // 26: comb
    {26, "Kostěný hřeben s několika vylámanými zuby."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Učesal ses hřebenem. Krásnější jsi z toho ale nebyl."_w},
    // 27: dog kennel
    {27, "Dřevěná psí bouda se slámou na dně. Ve střeše má díru a je cítit psem."_w},
    // 28: the dog Gor
    {28, "Gor, váš starý chlupatý pes. Dívá se na tebe oddanýma očima a co chvíli se drbe za uchem."_w,
     "Prohrábl jsi Gorovi srst a najednou z ní vyskočila velká tlustá blecha."_w},
    // 29: flea
    {29, "Pořádně vypasená blecha. Když kousne, svědí to celý den."_w, ""_w,
     {"Pustil jsi trollovi blechu za krk. Troll se začal drbat jako pominutý a na most úplně zapomněl."_w, ""_w, ""_w},
     "Blecha tě kousla do ruky a zkusila utéct, ale hned jsi ji zase chytil."_w},
    // 30: the cow
    {30, "Vaše jediná kráva. Je hubená, líně přežvykuje a ocasem odhání mouchy."_w},
    // 31: heap of hay in the cowshed
    {31, "Velká kupa suchého sena pro krávu. Jen se do ní zabořit a spát."_w,
     "Prohrabal jsi seno a na dně kupy jsi našel krabičku zápalek. Kdo je tam asi schoval?"_w},
    // 32: matches (in the cowshed they burn the cottage down)
    {32, "Krabička zápalek, skoro plná. Dej pozor, ať něco nezapálíš!"_w, ""_w,
     {"Škrtl jsi zápalkou a suché seno okamžitě vzplálo. Shořel chlév i celá chalupa. Otec ti nařezal tak, že se ti o záchraně království může leda zdát."_w,
      "Škrtl jsi zápalkou a zapálil noviny v ohništi. Klestí se rychle chytlo a za chvíli vesele plápolal oheň."_w,
      "Přiložil jsi k pochodni hořící zápalku. Pochodeň vzplála a hned je kolem tebe světleji."_w},
     "Škrtl jsi zápalkou, chvíli ses díval do plamínku a pak jsi ho sfoukl."_w},
    // 33: straw bedding
    {33, "Podestýlka ze slámy. Je pošlapaná a raději nechtěj vědět, čím je nasáklá."_w},
    // 34: outhouse
    {34, "Dřevěný záchod se srdíčkem na dveřích. Je cítit až sem."_w,
     "Nahlédl jsi do záchodu a na hřebíku uvnitř jsi našel roli toaletního papíru."_w},
    // 35: toilet paper
    {35, "Role drsného toaletního papíru. Na záchod dobrý, na draka asi ne."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Rozhlédl ses kolem, ale tady toaleťák opravdu nepotřebuješ."_w},
    // 36: meadow flowers (for mother, and for the girl at the brook)
    {36, "Kytice lučního kvítí: bílé kopretiny, modré zvonky a rudé vlčí máky."_w, ""_w,
     {"Věnoval jsi kvítí matce. Evidentně ji to potěšilo, jelikož si začala prozpěvovat."_w,
      "Už jsi dal mamince kvítí dost, to ji stačí!"_w,
      "Dal jsi děvečce kytici kvítí. Začervenala se, usmála se a darovala ti stříbrný řetízek s křížkem."_w},
     "Přičichl jsi ke kvítí a kýchl jsi. Květiny se přece dávají, ne očichávají."_w},
    // 37: poppy-seed buns
    {37, "Makové buchty, které ti maminka napekla na cestu. Voní tak, že se ti sbíhají sliny."_w, ""_w,
     {"Nabídl jsi buchty hladovému pocestnému. Snědl je do posledního drobku a z vděčnosti ti dal své staré brýle."_w, ""_w, ""_w},
     "Rád by sis ukousl, ale buchty raději schovej. Na cestě potkáš leckoho, kdo má větší hlad než ty."_w},
    // 38: sharp axe
    {38, "Otcova sekera, čerstvě nabroušená. Ostří se jen blýská."_w, ""_w,
     {"Porazil jsi vysoký strom. S rachotem padl přes strž a teď leží napříč jako most z jednoho okraje na druhý."_w,
      "Sekerou jsi z větve osekal všechny boční větvičky."_w,
      "Jedním máchnutím sekery jsi přesekl kořen, který trčel ze země."_w},
     "Ostrou sekerou se jen tak do vzduchu nemává. Ještě by sis usekl nohu a na draka bys šel po jedné."_w},
    // 39: beech trees
    {39, "Vysoké štíhlé buky. Mezi nimi se válejí třísky a trčí čerstvé pařezy."_w},
    // 40: father
    {40, "Tvůj otec, chudý dřevorubec. Pot mu stéká po čele, ale sekera se v jeho rukou nezastaví."_w},
    // 41: sleeping tramp
    {41, "Otrhaný bezdomovec spí na kraji cesty a chrápe, až se borovice třesou."_w},
    // 42: sleeping tramp with the photos
    {42, "Bezdomovec chrápe dál a ve spánku k sobě tiskne ty fotky. Na tváři má blažený úsměv."_w,
     "Bezdomovec se ve spánku převalil na bok a z kapsy mu vypadla lahev. Skutálela se až k tvým nohám."_w},
    // 43: bottle of herbal liqueur
    {43, "Lahev bylinného likéru. Stačí k ní přičichnout a hned je ti tepleji."_w, ""_w,
     {"Nabídl jsi promrzlému čertovi lahev. Vypil ji jedním douškem, rozehřál se a hned se na tebe dívá přívětivěji."_w, ""_w, ""_w},
     "Chtěl sis loknout z lahve, ale pak sis řekl, že opilý draka nepřemůžeš."_w},
    // 44: tall pine at the gorge
    {44, "Vysoká štíhlá borovice na okraji strže. Koruna jí sahá až do mraků."_w,
     "Podíval ses do koruny vysokého stromu a uviděl jsi tam kočku. Zavolal jsi na ni a ona slezla dolů."_w},
    // 45: felled tree across the gorge
    {45, "Spadlý kmen borovice leží napříč strží jako úzký most na druhou stranu."_w},
    // 46: the witch's cat
    {46, "Černá kočka se zelenýma očima. Je dobře živená, určitě někomu utekla."_w, ""_w,
     {"Podal jsi čarodějnici její kočku. Rozzářila se, přitiskla si ji k srdci a pořád ti děkuje."_w, ""_w, ""_w},
     "Pohladil jsi kočku a ona spokojeně zavrněla. Komu asi patří?"_w},
    // 47: roast carp
    {47, "Pečínka z kapra, kterého jsi upekl na ohni. Voní tak, že by se za ni leckdo upsal čertu."_w, ""_w,
     {"Dal jsi hladovému převozníkovi pečeného kapra. Hltavě ho snědl, přenechal ti svou loďku a šel si zdřímnout."_w, ""_w, ""_w},
     "Měl jsi chuť se do pečínky zakousnout, ale nakonec sis ji schoval na později."_w},
    // 48: hungry ferryman
    {48, "Převozník sedí na molu a hladově se olizuje. Vypadá, že by snědl i vlastní veslo."_w},
    // 49: the ferryman's boat
    {49, "Malá dřevěná loďka s jedním veslem. Vypadá vratce, ale vodu nepropouští."_w},
    // 50: brushwood
    {50, "Suché klestí, kterého je mezi skalami víc než dost."_w, ""_w,
     {"Naskládal jsi klestí na noviny v ohništi. Oheň je připravený."_w, ""_w, ""_w},
     "Pohazoval sis s klestím. Na oheň se hodí, jen by to pod něj chtělo něco, co rychle chytne."_w},
    // 51: cold fireplace
    {51, "Kruh ze začouzených kamenů a v něm studený popel. Oheň tu už vyhasl."_w},
    // 52: fireplace laid with paper and brushwood
    {52, "Ohniště připravené k rozdělání ohně: dole zmačkané noviny, nahoře suché klestí."_w},
    // 53: inedible mushrooms
    {53, "Pár hub s fialovými klobouky. Nevypadají moc jedle."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Ochutnat houby s fialovými klobouky? Kdepak, ještě chceš žít."_w},
    // 54: twig shaped like a child
    {54, "Suchá větvička, která nápadně připomíná malé dítě. Má dokonce ruce i nohy."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Postavil jsi větvičku na zem jako panáčka, ale nechodí. Chtělo by to ještě trochu práce nožem."_w},
    // 55: carved figurine
    {55, "Soška malého dítěte, kterou jsi vyřezal z větvičky. Je docela povedená."_w, ""_w,
     {"Daroval jsi sošku osamělému poustevníkovi. Dojatě ji pohladil a beze slova ti podal svou starou kutnu."_w, ""_w, ""_w},
     "Chvíli jsi obdivoval svou sošku a pak sis ji zase schoval."_w},
    // 56: herb garden
    {56, "Malá zahrádka s bylinkami. Voní tu máta, šalvěj a tymián."_w},
    // 57: fence
    {57, "Nízký proutěný plot kolem zahrádky. Je spletený tak pečlivě, že by ho pochválil i košíkář."_w},
    // 58: the witch, worried
    {58, "Stará čarodějnice s dlouhým nosem. Neklidně přechází po světnici a rozhlíží se, jako by něco hledala."_w},
    // 59: the witch, smiling
    {59, "Čarodějnice se usmívá od ucha k uchu a hladí svou kočku, která jí spokojeně přede na klíně."_w},
    // 60: gas mask
    {60, "Stará plynová maska s gumovými popruhy. Vypadá, jako by ji na břeh vyplavilo jezero."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Zkusil sis nasadit masku, ale dýchalo se v ní tak mizerně, že jsi ji zase sundal. Radši ji ale nezahazuj."_w},
    // 61: the lake
    {61, "Tmavé hluboké jezero. Hladina je klidná jako zrcadlo a druhý břeh je v dálce sotva vidět."_w},
    // 62: the lake under the cliff
    {62, "Jezero tu omývá mechem porostlý útes. Voda je u břehu studená a průzračná."_w,
     "Prohlížel jsi okraj jezera a na kamenech u vody jsi našel velkou ústřici."_w},
    // 63: oyster
    {63, "Velká ústřice s pevně sevřenými lasturami, drsnými a porostlými řasou."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Páčil jsi ústřici nehty, ale lastury ani nepovolily. Chtělo by to něco ostrého."_w},
    // 64: pearl
    {64, "Veliká bílá perla. Leskne se jako měsíc v úplňku a musí mít obrovskou cenu."_w, ""_w,
     {"Podal jsi perlu královskému krejčímu. Oči mu zasvítily a na oplátku ti dal ty nejkrásnější červené šaty."_w, ""_w, ""_w},
     "Obracel jsi perlu v prstech a obdivoval její lesk. Je opravdu krásná."_w},
    // 65: torn fishing net
    {65, "Stará rybářská síť, celá roztrhaná. Ryby by jí proklouzly i s rybářem."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Rozhodil jsi síť, ale jen ses do ní zamotal. S takovými dírami by stejně nic nechytila."_w},
    // 66: rag
    {66, "Kus starého, ale čistého hadru. Hodí se na utírání."_w, ""_w,
     {"Hadrem jsi pečlivě otřel střevíce. Teď se lesknou, jako by byly úplně nové."_w, ""_w, ""_w},
     "Otřel sis hadrem zpocené čelo. Hned je ti líp."_w},
    // 67: rotten fisherman's cloak
    {67, "Starý rybářský plášť. Je shnilý, děravý a smrdí rybinou."_w,
     "Rozložil jsi shnilý plášť a vypadla z něj udice, která v něm byla zamotaná."_w,
     {""_w, ""_w, ""_w},
     "Chtěl sis plášť obléct, ale rozpadal se ti v rukou."_w},
    // 68: fishing rod
    {68, "Stará rybářská udice s vlascem a háčkem. Háček je ale prázdný."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Nahodil jsi udici naprázdno, ale nic jsi nechytil."_w},
    // 69: hungry wayfarer
    {69, "Vyhublý pocestný sedí na pařezu a smutně si hladí prázdné břicho."_w},
    // 70: cheerful wayfarer
    {70, "Pocestný je najedený a v dobré náladě. Pohvizduje si a usmívá se na tebe."_w},
    // 71: old glasses
    {71, "Staré brýle v drátěných obroučkách, se skly tlustými jako dno od lahve."_w, ""_w,
     {"Dal jsi slabozrakému mágovi brýle. Nasadil si je, začetl se do knihy a vykouzlil ti elixír neviditelnosti."_w, ""_w, ""_w},
     "Nasadil sis brýle, ale všechno se ti rozmazalo. Rychle jsi je zase sundal."_w},
    // 72: straight branch (the lever for the cave stone)
    {72, "Dlouhá rovná větev z tvrdého dřeva. Je pevná, jen tak se nezlomí."_w, ""_w,
     {"Použil jsi větev jako páčidlo. Podařilo se ti odvalit kámen kousek stranou a objevil se vchod do jeskyně."_w, ""_w, ""_w},
     "Šťouchl jsi větví do země. Je pevná, s takovou by se dalo pohnout lecčím těžkým."_w},
    // 73: trimmed branch
    {73, "Větev osekaná sekerou. Je pořád hrubá a plná suků."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Opřel ses o větev jako o hůl, ale suky tě tlačí do dlaně. Ještě by ji to chtělo uhladit."_w},
    // 74: smooth pole
    {74, "Hladká rovná tyč, kterou jsi vyřezal z větve. Padne přesně do ruky."_w, ""_w,
     {"Podal jsi sedlákovi tyč. Nasadil si ji na rýč místo zlomené násady, poděkoval ti a spěchal na pole."_w, ""_w, ""_w},
     "Zkusil jsi tyč ohnout, ale je pevná jako železo. Na násadu by byla jako dělaná."_w},
    // 75: empty cup
    {75, "Starý hliněný hrníček. Je prázdný a trochu otlučený."_w, ""_w,
     {"Nabral jsi do hrníčku čistou vodu ze studánky."_w,
      "Nabral jsi do hrníčku horkou vodu z pramene. Páchne sírou."_w, ""_w},
     "Díval ses do prázdného hrníčku, ale nic v něm nepřibylo."_w},
    // 76: forest spring
    {76, "Křišťálově čistá studánka mezi kameny. Voda je studená a chutná lépe než cokoli na světě."_w},
    // 77: forest spring, just drawn from
    {77, "Studánka, ze které jsi nabral vodu. Pomalu se zase plní."_w},
    // 78: cup of spring water (any use pours it out)
    {78, "Hliněný hrníček plný čisté vody ze studánky."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Vylil jsi vodu z hrníčku na zem."_w},
    // 79: fireplace with the newspaper
    {79, "Kamenné ohniště a v něm zmačkané noviny."_w},
    // 80: fire
    {80, "V ohništi plápolá oheň. Praská, jiskří a příjemně hřeje."_w},
    // 81: doormat of the hunter's cabin
    {81, "Rozedraná rohožka před dveřmi srubu. Myslivec si o ni asi utírá boty."_w,
     "Nadzvedl jsi rohožku a pod ní jsi našel pytlík s jedem na krysy."_w},
    // 82: compost heap
    {82, "Hromada kompostu na kraji pole. Smrdí, ale je plná života."_w,
     "Prohrabal jsi páchnoucí kompost a vylezla z něj tlustá růžová žížala."_w},
    // 83: earthworm
    {83, "Tlustá růžová žížala z kompostu. Ryby by se po ní jen olízly."_w, ""_w,
     {"Napíchl jsi žížalu na háček udice. Teď můžeš jít na ryby."_w, ""_w, ""_w},
     "Žížala se ti kroutí mezi prsty, jako by tušila, co ji čeká."_w},
    // 84: baited fishing rod
    {84, "Rybářská udice se žížalou napíchnutou na háčku."_w, ""_w,
     {"Nahodil jsi udici do rybníka. Brzy zabral velký kapr, a jak jsi ho tahal ven, prut se zlomil."_w, ""_w, ""_w},
     "Žížala se na háčku nudí. Nahoď raději tam, kde se na hladině občas mihne ryba."_w},
    // 85: fish pond
    {85, "Malý rybník obklopený vrbami. Na hladině se občas mihne ryba."_w},
    // 86: carp (roasted on the fire, which then goes out)
    {86, "Tlustý lesklý kapr, kterého jsi chytil v rybníku. Syrový se jíst nedá."_w, ""_w,
     {"Upekl jsi kapra nad ohněm. Voní báječně. Než byl hotový, oheň dohořel a v ohništi zbyl jen popel."_w, ""_w, ""_w},
     "Kapr je kluzký a málem ti vyklouzl z rukou. Nejdřív by ho to chtělo upéct."_w},
    // 87: girl washing laundry
    {87, "Mladá děvečka pere v potoce prádlo. Občas se na tebe podívá a zachichotá se."_w},
    // 88: silver chain with a cross
    {88, "Stříbrný řetízek s malým křížkem od děvečky. Je znamením dobrého srdce."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Políbil jsi křížek na řetízku a hned se ti ulevilo. Znamení dobrého srdce ti ještě otevře cestu."_w},
    {0},
};
