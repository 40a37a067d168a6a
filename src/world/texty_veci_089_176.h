// Descriptions and use texts of items 89-176.
#pragma once

#include "world/texts.h"

inline constexpr TextyVeci texty_veci_089_176[] = {
    // 89: the farmer with the broken spade
    {89, "Statný sedlák v zablácených holínkách. Drží rýč se zlomenou násadou a naříká, že takhle na poli nic neudělá."_w},
    // 90: the smooth stone the farmer left, the map under it
    {90, "Kámen ohlazený deštěm a větrem do hladka. Nic zvláštního na něm nevidíš."_w,
         "Hladký kámen tam, kde předtím stál sedlák. Když jsi ho nadzvedl, našel jsi pod ním starou, ošoupanou mapu."_w},
    // 91: the map of the desert
    {91, "Stará, ošoupaná mapa nějaké pouště. Čáry jsou vybledlé, ale cestu napříč pískem na ní ještě rozeznáš."_w,
         ""_w, {""_w, ""_w, ""_w},
         "Otáčel jsi mapou na všechny strany. Hlavně ji měj u sebe, až se vydáš tam, kde cestu neznáš."_w},
    // 92: the sleeping miller
    {92, "Mlynář leží na lavici před mlýnem a spí jako dřevo. Je tak utahaný, že by ho nevzbudil ani hrom."_w},
    // 93: the lonely hermit
    {93, "Starý poustevník s dlouhými šedými vousy. Sedí před chatou, mlčí a zamyšleně hledí do dálky."_w},
    // 94: rat poison
    {94, "Papírový pytlík s jedem na krysy. Je na něm namalovaná lebka se zkříženými hnáty."_w,
         ""_w,
         {"Vysypal jsi na maso celý pytlík jedu a jed jsi do něj pořádně vetřel. Kdo tohle maso sní, tomu už nebude dobře."_w, ""_w, ""_w},
         "Jed je nebezpečná věc. Tady s ním nic rozumného nevymyslíš."_w},
    // 95: the big stone set in the ground
    {95, "Velký kámen pevně zasazený do země. Bez pořádného nářadí s ním ani nehneš."_w},
    // 96: the gem
    {96, "Krásný drahokam velikosti holubího vejce. Když ho natočíš proti světlu, třpytí se všemi barvami."_w,
         ""_w,
         {"Ukázal jsi drahokam klenotníkovi. Klenotník si ho dlouho prohlížel lupou, pak ho shrábl a vysázel ti za něj pár stříbrňáků."_w, ""_w, ""_w},
         "Drahokam se krásně třpytí. Škoda, že tu není nikdo, kdo by ho ocenil."_w},
    // 97: the pickaxe: the stone with the gem, the rubble in the mine
    {97, "Těžký krumpáč se zrezivělým hrotem. S ním by ses prokopal i tvrdou zemí."_w,
         ""_w,
         {"Vrazil jsi krumpáč pod velký kámen a vypáčil ho ze země. V jámě, kde ležel, se zatřpytil drahokam."_w,
          "Pustil ses krumpáčem do sutin. Kopal jsi, až z tebe lil pot, a kus závalu jsi nakonec rozkopal."_w, ""_w},
         "Zasekl jsi krumpáč do země, ale vyletělo jen pár hrud. Na měkkou zem je zbytečně těžký, nech si ho na tvrdší oříšek."_w},
    // 98: the freezing devil
    {98, "Čert s rohy a dlouhým ocasem hlídá cestu. Celý se klepe zimou, drkotá zuby a fouká si do pracek."_w},
    // 99: the devil, warmed up
    {99, "Čert se spokojeně usmívá a tváře má červené. Zima ho přešla a na tebe kouká docela přátelsky."_w},
    // 100: the invisibility elixir
    {100, "Malá lahvička s průzračným elixírem. Kdo se ho napije, toho prý nikdo nespatří."_w,
          ""_w,
          {"Usrkl jsi z lahvičky trochu elixíru a tvoje ruce se rozplynuly ve vzduchu. Teď jsi neviditelný."_w, ""_w, ""_w},
          "Tady by ti neviditelnost nebyla nic platná. Elixír si schovej na chvíli, kdy tě nikdo nesmí vidět."_w},
    // 101: the castle gate
    {101, "Mohutná hradní brána pobitá železem. Vypadá opuštěně, a přesto máš pocit, že tě odněkud někdo sleduje."_w},
    // 102: the castle gate, while nobody can see the hero
    {102, "Mohutná hradní brána pobitá železem. Teď, když tě nikdo nevidí, můžeš jí klidně proklouznout."_w},
    // 103: hay in the stable
    {103, "Kupka čerstvého sena pro koně. Voní loukou a létem."_w},
    // 104: the golden-maned horse; taking it unties it
    {104, "Zlatohřívák, nádherný kůň se zlatou hřívou, přivázaný k hrazení. Netrpělivě hrabe kopytem, jako by chtěl ven."_w,
          ""_w,
          {"Odvázal jsi koně od hrazení. Vyběhl ven a zmizel v mlze. Ale neboj se, až ho budeš potřebovat, určitě se objeví!"_w, ""_w, ""_w}},
    // 105: dust in the tower
    {105, "Všude leží tlustá vrstva prachu. Sem už hodně dlouho nikdo nezavítal."_w},
    // 106: dirt in the tower, the torch in it
    {106, "Hromada špíny a smetí v koutě věže. Páchne tak, že se ti dělá zle."_w,
          "V koutě je hromada špíny a smetí. Když ses v ní přehraboval, nahmatal jsi starou pochodeň."_w},
    // 107: the torch, out
    {107, "Stará pochodeň namočená ve smůle. Je zhasnutá a studená."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Zhasnutá pochodeň ti moc nepomůže. Nejdřív by ji to chtělo zapálit."_w},
    // 108: the burning torch
    {108, "Hořící pochodeň. Plamen praská, čadí a osvětluje všechno kolem tebe."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Posvítil sis pochodní do všech koutů, ale nic nového jsi neuviděl. Dobře ji nes, ve tmě bude k nezaplacení."_w},
    // 109: the spade: the purse under the trodden grass
    {109, "Pevný rýč s dlouhou násadou. Je trochu otlučený, ale kopat se s ním dá výborně."_w,
          ""_w,
          {"Zaryl jsi rýčem do udupané trávy. Po chvíli rýč o něco cinkl a vyhrabal jsi kožený měšec plný zlaťáků."_w, ""_w, ""_w},
          "Zkusil jsi tu kopat, ale pod rýčem je jen tvrdá zem a kamení."_w},
    // 110: the trodden grass in the valley
    {110, "Tráva je tu na jednom místě podivně udupaná, jako by tu někdo dlouho přešlapoval."_w},
    // 111: the purse of gold: the smith's pay for the armour
    {111, "Kožený měšec těžký od zlatých mincí. S takovým jměním by sis leccos pořídil."_w,
          ""_w,
          {"Vysypal jsi kováři zlaťáky na kovadlinu. Kovář se hned dal do práce a za chvíli ti podal nádherné zlaté brnění."_w, ""_w, ""_w},
          "Zacinkal jsi měšcem. Zlaťáky se ti ještě budou hodit, ale teď za ně nic nedostaneš."_w},
    // 112: the tweezers: the thorn in the wolf's paw
    {112, "Malá kovová pinzeta s tenkými hroty. Hodí se na jemnou práci."_w,
          ""_w,
          {"Opatrně jsi vlkovi vytáhl pinzetou trn z tlapy. Vlk ti vděčně olízl ruku, vstal z deky a vydal se za tebou. Drží se ale opodál."_w, ""_w, ""_w},
          "Pinzetou tu nemáš co vytáhnout ani chytit."_w},
    // 113: the wounded wolf
    {113, "Velký šedý vlk leží na staré dece, kňučí a olizuje si tlapu, ze které mu trčí trn."_w},
    // 114: the wolf's old blanket
    {114, "Stará, děravá deka, celá od vlčích chlupů."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Zatřepal jsi dekou, až se z ní vyvalil oblak vlčích chlupů. Spát pod ní radši nebudeš."_w},
    // 115: raw old meat (thrown to the rat as it is, it kills the hero; that rule has its own text)
    {115, "Kus starého syrového masa. Už pěkně zapáchá, takže ho jíst rozhodně nebudeš."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Maso je staré a smrdí. Pro dobrý skutek se nehodí, leda tak pro nějakou lest."_w},
    // 116: the poisoned meat: the end of the rats
    {116, "Kus starého masa prosycený jedem. Smrdí ještě víc než předtím. Tohle už rozhodně jíst nebudeš."_w,
          ""_w,
          {"Hodil jsi kryse otrávené maso. Na zápach se seběhly další krysy, maso sežraly a za chvíli jedna po druhé pošly."_w, ""_w, ""_w},
          "Tady není nikdo, komu bys otrávené maso hodil."_w},
    // 117: the town gate with the portcullis
    {117, "Kamenná brána s ostrou železnou mříží nad hlavou. Na oblouku je vytesáno: „Projde jen ten, kdo má dobré srdce.“"_w},
    // 118: the gate of the warriors' town
    {118, "Stará kamenná brána města bojovníků. Kdysi ji hlídaly stráže, dnes jen vítr a prach."_w},
    // 119: the dry well
    {119, "Stará kamenná studeň. Když do ní hodíš kamínek, šplouchnutí se neozve. Je úplně vyschlá."_w},
    // 120: the monument, the uniform by it
    {120, "Bílý mramorový pomník na počest padlých bojovníků. Nápis je tak ošlehaný větrem, že ho nepřečteš."_w,
          "Bílý mramorový pomník. U jeho podstavce jsi našel pečlivě složenou uniformu nějakého seržanta."_w},
    // 121: the short-sighted mage
    {121, "Starý mág s dlouhými vousy se sklání nad tlustou knihou. Nos má skoro mezi stránkami, a stejně nic nepřečte."_w},
    // 122: the mage with his glasses on
    {122, "Starý mág s brýlemi na nose. Konečně vidí na písmena a spokojeně listuje kouzelnou knihou."_w},
    // 123: the rubble in the mine
    {123, "Hromada kamení a sutin zatarasila důlní chodbu. Holýma rukama bys ji odházel leda za sto let."_w},
    // 124: the dug rubble, the gold in it
    {124, "Rozkopaná hromada sutin. Dál se krumpáčem nedostaneš, chodba je zavalená napořád."_w,
          "Rozkopané sutiny. Mezi kameny se něco zablesklo a vytáhl jsi z nich kus ryzího zlata."_w},
    // 125: the lump of gold: the smith's material
    {125, "Kus ryzího zlata velký jako pěst. Je těžký a krásně se leskne."_w,
          ""_w,
          {"Položil jsi zlato před kováře. Kovář ho potěžkal a řekl, že by z něj vykoval pořádné brnění. Jenže práci mu musíš zaplatit."_w, ""_w, ""_w},
          "Zlato je krásné, ale samo se v nic užitečného nepromění. Chtělo by to šikovné ruce."_w},
    // 126: the high shelf, the key on it
    {126, "Vysoká police na zdi, pokrytá prachem a pavučinami."_w,
          "Vysoká police na zdi. Když sis stoupl na špičky, nahmatal jsi na ní mosazný klíč."_w},
    // 127: the brass key of the house in the forest
    {127, "Mosazný klíč s ozdobným ouškem. Musí patřit k nějakým pořádným dveřím."_w,
          ""_w,
          {"Zastrčil jsi klíč do zámku a otočil jím. Zámek cvakl a dveře jsou odemčené. Klíč jsi nechal trčet ve dveřích."_w, ""_w, ""_w},
          "Zkusil jsi klíč, ale tady do žádného zámku nepasuje."_w},
    // 128: the snake
    {128, "Jedovatý had se vyhřívá na kameni. Když ses přiblížil, výhružně zasyčel. Raději ho nech být."_w},
    // 129: the old oak table
    {129, "Starý dubový stůl, rozviklaný a prožraný červotočem."_w},
    // 130: the piece of mirror
    {130, "Zrcátko, vlastně jen střep rozbitého zrcadla. Vidíš v něm svou umouněnou tvář a rozcuchané vlasy."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Zahleděl ses do zrcátka. Nic užitečného jsi v něm neviděl, jen sám sebe."_w},
    // 131: the flat stone before the cave
    {131, "Velký plochý kámen opřený o skálu. Zpoza něj se ozývá hrozivé vrčení a řev nějakého zvířete."_w},
    // 132: the stone rolled aside
    {132, "Plochý kámen je odvalený kousek stranou a za ním zeje temný vchod do jeskyně."_w},
    // 133: the stone back before the cave
    {133, "Plochý kámen se svezl zpátky a zase zakrývá vchod do jeskyně. Zpoza něj je teď ticho."_w},
    // 134: the rat
    {134, "Velká vypasená krysa s lysým ocasem. Cení na tebe žluté zuby a vůbec se tě nebojí."_w},
    // 135: the poisoned rats
    {135, "Na zemi leží hromádka mrtvých krys. Jed udělal svou práci."_w},
    // 136: the chest of gems: the king's gift
    {136, "Těžká okovaná truhla až po okraj plná drahokamů. Takový poklad jsi ještě v životě neviděl."_w,
          ""_w,
          {"Položil jsi truhlu s drahokamy k trůnu. Král pookřál, poděkoval ti a dal ti své požehnání do boje s drakem."_w, ""_w, ""_w},
          "Truhla je těžká jako olovo. Takový poklad by si zasloužil někdo opravdu vznešený."_w},
    // 137: the troll on the bridge
    {137, "Obrovský, chlupatý a smradlavý troll. Sedí u mostu, zatíná pěsti a nikoho přes něj nepustí."_w},
    // 138: the troll, scratching
    {138, "Troll se zuřivě drbe po celém těle. Na most ani na tebe teď nemyslí."_w},
    // 139: the hot sulphur spring
    {139, "Horký pramen, ze kterého stoupá pára páchnoucí sírou. Voda v něm je podivně nazelenalá."_w},
    // 140: the hot spring, just drawn from
    {140, "Horký pramen páchnoucí sírou, ze kterého jsi nabral vodu. Stoupá z něj pára."_w},
    // 141: the cup of sulphur water: the sick man's cure
    {141, "Hrníček plný horké vody z pramene. Páchne sírou, až se ti obrací žaludek."_w,
          ""_w,
          {"Podal jsi nemocnému hrníček. Vypil ho do dna a hned se mu do tváří vrátila barva. Vděčně ti za to dal svůj kříž."_w, ""_w, ""_w},
          "Vylil jsi vodu z hrníčku na zem."_w},
    // 142: the tree root
    {142, "Silný kořen, který vylézá ze země a táhne se až k okraji propasti."_w},
    // 143: the cut-off root
    {143, "Uťatý kus kořene. Je suchý, tvrdý a k ničemu."_w,
          ""_w, {""_w, ""_w, ""_w},
          "S uťatým kořenem tu nic nezmůžeš."_w},
    // 144: the locked house in the forest
    {144, "Pěkný dřevěný dům se zamčenými dveřmi. Nad vchodem visí cedule s namalovaným špičatým zubem."_w},
    // 145: the house, unlocked
    {145, "Pěkný dřevěný dům, nad jehož vchodem visí cedule se špičatým zubem. Dveře jsou teď odemčené."_w},
    // 146: the red carpet
    {146, "Rudý koberec bez jediného smítka. Vede od dveří až ke schodům do sklepa."_w},
    // 147: the polished furniture
    {147, "Naleštěný nábytek, na kterém není ani zrnko prachu. Jako by tu někdo každou noc uklízel."_w},
    // 148: the sick man's cross, to be blessed
    {148, "Dřevěný kříž na kožené šňůrce. Daroval ti ho muž, kterého jsi uzdravil."_w,
          ""_w,
          {"Ponořil jsi kříž do svěcené vody. Teď je požehnaný a ochrání tě před zlem."_w, ""_w, ""_w},
          "Políbil jsi kříž. Zatím je to jen obyčejné dřevo, chtělo by to nějaké požehnání."_w},
    // 149: the holy water
    {149, "Svěcená voda v kamenné kropence u vchodu do kostela."_w},
    // 150: the holy water, just touched
    {150, "Svěcená voda v kamenné kropence, ve které jsi posvětil kříž."_w},
    // 151: the blessed cross
    {151, "Požehnaný kříž. Zdá se ti, že slabě září, a cítíš se s ním hned bezpečněji."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Pozvedl jsi požehnaný kříž, ale tady není žádné zlo, které by zahnal."_w},
    // 152: the candlestick
    {152, "Těžký stříbrný svícen se třemi svíčkami, které už skoro dohořely."_w},
    // 153: the diamond sword (against the dragon its own rule decides)
    {153, "Nádherný meč s čepelí z diamantu. Je lehký jako pírko a rozsekne i kámen."_w,
          ""_w, {""_w, ""_w, ""_w},
          "Máchl jsi mečem, až vzduch zasvištěl. Tady ale není s kým bojovat."_w},
    // 154: the sick man
    {154, "Nemocný muž sedí na lavici před domkem. Je bledý, kašle a sotva se drží naživu."_w},
    // 155: the sick man, cured
    {155, "Uzdravený muž sedí před domkem, usmívá se a tváře má zase růžové."_w},
    // 156: the altar
    {156, "Oltář pokrytý bílou krajkou. Stojí na něm zlatý kalich a dvě hořící svíce."_w},
    // 157: the inn, the spade at its back
    {157, "Zavřený hostinec s černým praporem nad dveřmi. Okenice jsou zabedněné a uvnitř je ticho."_w,
          "Zavřený hostinec s černým praporem. Když jsi ho obešel, našel jsi u zadní zdi opřený rýč."_w},
    // 158: the lime trees on the square
    {158, "Čtyři staré lípy uprostřed náměstí. V jejich stínu je příjemný chládek."_w},
    // 159: the silver coins: the shoemaker's shoes
    {159, "Pár stříbrňáků od klenotníka. Moc to není, ale na něco menšího by to stačit mohlo."_w,
          ""_w,
          {"Zaplatil jsi ševci stříbrňáky. Švec se potěšeně uklonil a dal ti pár střevíců. Jsou trochu zaprášené, ale jinak pěkné."_w, ""_w, ""_w},
          "Přepočítal jsi stříbrňáky, ale tady za ně nic nekoupíš."_w},
    // 160: the shoemaker
    {160, "Chudý starý švec sedí před domem a nabízí boty. Vedle něj stojí pár zaprášených střevíců."_w},
    // 161: the shoemaker, paid
    {161, "Starý švec si spokojeně přepočítává stříbrňáky. Konečně se mu zase blýská na lepší časy."_w},
    // 162: the smith
    {162, "Svalnatý kovář v kožené zástěře buší kladivem do rozžhaveného železa, až jiskry létají."_w},
    // 163: the smith with the gold, waiting for his pay
    {163, "Kovář si prohlíží zlato, které jsi mu přinesl, a čeká, až mu za práci zaplatíš."_w},
    // 164: the smith, the armour made
    {164, "Kovář si otírá pot z čela a spokojeně pokukuje po svém díle."_w},
    // 165: the forge
    {165, "Kovářská výheň, ve které žhne uhlí. Jde z ní takové horko, že se k ní ani nepřiblížíš."_w},
    // 166: the fountain in the park
    {166, "Kamenná kašna uprostřed parku. Voda v ní dávno neteče a na dně leží jen spadané listí."_w},
    // 167: the jeweller
    {167, "Zamračený klenotník stojí ve dveřích a měří si tě podezíravým pohledem."_w},
    // 168: the jeweller, the gem bought
    {168, "Klenotník si mne ruce a potutelně se usmívá. Zdá se, že udělal dobrý obchod."_w},
    // 169: the castle guard
    {169, "Strážce v lesklé zbroji s halapartnou. Každého si změří od hlavy až k patě."_w},
    // 170: the royal tailor
    {170, "Královský krejčí s metrem kolem krku a jehlou za klopou. Hned ti nabízí nové šaty."_w},
    // 171: the tailor with the pearl
    {171, "Krejčí si spokojeně prohlíží perlu proti světlu a pobrukuje si."_w},
    // 172: the tailor's dummy
    {172, "Krejčovská panna v bílých svatebních šatech. Asi jsou pro princeznu, až se bude vdávat."_w},
    // 173: the king, sad
    {173, "Starý král Dobroděj sedí smutně na trůnu. Koruna mu sklouzla do čela, a on si ji ani nenarovná."_w},
    // 174: the king, hopeful
    {174, "Král Dobroděj si prohlíží drahokamy z truhly a v očích mu svitla naděje."_w},
    // 175: the dragon
    {175, "Obrovský drak Flusavec se šupinami tvrdými jako železo. Z tlamy mu šlehají plameny a oči mu žhnou."_w},
    // 176: the dragon (a second record)
    {176, "Drak Flusavec, obrovský a hrozivý. Z nozder mu stoupá dým a drápy rýpe do skály."_w},
    {0},
};
