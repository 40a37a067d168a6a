// Descriptions, hints and talk of locations 41-80.
#pragma once

#include "world/texts.h"

inline constexpr TextyMista texty_mist_41_80[] = {
    // 41: the robbers' clearing beyond the thorns
    {41, "Za trnitým křovím jsi narazil na malou mýtinu. Vyšlapaná tráva a rozházené kosti prozrazují, že se tu scházeli loupežníci. Teď tu naštěstí nikoho nevidíš."_w,
     {"Radši se tu dlouho nezdržuj. Až loupežníci zjistí, že jsi tu sám, určitě se vrátí."_w, ""_w}},
    // 42: the stone gate in the dry land
    {42, "Stojíš před mohutnou kamennou bránou. Země kolem je vyprahlá, nad kamením se tetelí horký vzduch a nikde ani stéblo trávy. Za bránou zahlédneš starou studeň."_w,
     {"Touto bránou smí projít jen ten, kdo má upřímné a dobré srdce."_w, ""_w}},
    // 43: the square of the abandoned town, with the well
    {43, "Jsi na malém náměstí dávno opuštěného města. Z domů kolem zbyly většinou jen trosky, dlažbou prorůstá plevel a uprostřed stojí stará studeň. Nikde ani živáčka."_w},
    // 44: the marble monument under the great wall
    {44, "Jsi ve stínu mohutné hradby. Stojí tu pomník z bílého mramoru, jediná věc široko daleko, kterou čas ještě docela nezničil."_w},
    // 45: the rock carved into a god
    {45, "Vystoupal jsi na malé návrší. Trčí tu obrovský balvan, ze kterého kdosi hrubě vytesal sochu nějakého boha. Bůh se tváří přísně, jako by se mu tvoje návštěva vůbec nelíbila."_w},
    // 46: the edge of the desert
    {46, "Stojíš na kraji pouště. Pevná, kamenitá zem tu končí a dál se až k obzoru táhne jen rozpálený a zrádný písek. Vypadá to tu jako na pláži, jenom moře chybí."_w,
     {"Jestli nevíš, kudy vede cesta, do pouště radši ani nelez."_w, ""_w}},
    // 47: the oasis and the mage
    {47, "Podle mapy jsi došel až do malé oázy uprostřed pouště. Ve stínu palem sedí starý mág a sklání se nad tlustou kouzelnou knihou."_w,
     {""_w, ""_w},
     {"Mág ví, kdo jsi, a rád by ti pomohl. Jenže má tak slabé oči, že už ve své kouzelné knize nepřečte ani písmenko."_w,
      "Mág ti s úsměvem povídá: „Ten elixír je mocné kouzlo. Pomůže ti tam, kde tě nikdo nesmí spatřit. Hodně štěstí!“"_w}},
    // 48: before the gold mine
    {48, "Jsi u starého zlatého dolu. Na zemi se tu a tam ještě zatřpytí zlatý prach, ale horníci odsud odešli už dávno. Před tebou zeje temný vchod do štoly."_w,
     {"Z dolu se line zvláštní pach, ze kterého se ti až točí hlava."_w, ""_w}},
    // 49: inside the mine, full of gas
    {49, "Jsi v mělkém dole. Vzduch je tu plný jedovatého plynu a nebýt masky, už by sis tu navždy zdříml. Nad tebou je ve stropě otvor, kterým sem prosvítá trocha světla."_w},
    // 50: the stone house
    {50, "Jsi v nízkém kamenném domě. Kdysi tu bydlel někdo zámožný, ale z jeho bohatství zbyly jen holé zdi a pár věcí, které se nikomu nechtělo odnést."_w},
    // 51: the straw hut
    {51, "Jsi v ubohé chýši ze slámy. Všechno tu trouchniví a děravou rákosovou střechou prosvítá nebe. Kdo tu kdysi bydlel, neměl zrovna na růžích ustláno."_w},
    // 52: the rise by the rock, before the cave
    {52, "Stojíš na malé vyvýšenině u skály. Odtud je dobře vidět, že z celého města zůstaly stát jen dva domy. Všechno ostatní leží v troskách."_w,
     {"Co když se za tím kamenem něco skrývá?"_w,
      "Než vlezeš do jeskyně, rozmysli si, jestli máš u sebe všechno, co tam budeš potřebovat."_w}},
    // 53: the edge of the cave, closed behind the hero
    {53, "Jsi na kraji jeskyně. Kámen, který jsi odvalil, se za tebou svalil zpátky a zatarasil ti cestu ven. Kolem tebe je šero a vlhko."_w,
     {"Jsem zvědavý, jak si tady poradíš."_w, ""_w}},
    // 54: the rat's niche, a passage east and west
    {54, "Vešel jsi do kamenného výklenku. Teprve zblízka poznáš, že to vlastně není výklenek, ale chodba, která vede na východ a na západ."_w,
     {"Ta krysa tu určitě není sama. Dej si na ni pozor a neodcházej, dokud se jí nezbavíš!"_w, ""_w}},
    // 55: the junction of three passages
    {55, "Stojíš na místě, kde se jeskyně rozbíhá do tří chodeb. Z jižní chodby sem táhne podivný pach a je v ní tma jako v pytli."_w},
    // 56: the cold dead end in the north
    {56, "Došel jsi do nejstudenější části jeskyně. Zima ti leze až do morku kostí a dál to nejde, chodba tu končí."_w,
     {"Je tu šero a zima. Zbytečně se tu netoulej."_w, ""_w}},
    // 57: the dry passage sloping south
    {57, "Tady je jeskyně sušší než jinde a bez pochodně bys tu neviděl ani na krok. Vzduchem se nese slabý pach plynu a chodba se před tebou svažuje k jihu."_w,
     {"Co asi může znamenat ten pach?"_w, ""_w}},
    // 58: the drop into the mine (the hero lands at 49)
    {58, "Chodba se tu prudce svažuje a mizí kdesi hluboko pod tebou ve tmě."_w},
    // 59: the troll's end of the bridge
    {59, "Stojíš na skalní římse nad hlubokou propastí. Přes ni vede vratký most z lan a prken. U mostu to páchne jako v medvědím brlohu."_w,
     {"Možná by pomohlo něco, co by trolla zaměstnalo."_w, ""_w}},
    // 60: the forest end of the bridge
    {60, "Jsi na druhém konci mostu, na lesní straně propasti. Skála je tu mokrá a kluzká jako namydlená."_w},
    // 61: the wild forest with the hot spring
    {61, "Jsi v hustém, zanedbaném lese. Ze všech stran se ozývají zvířecí skřeky, šustění a praskání větví. Mezi stromy na východě zahlédneš nějaký dům."_w,
     {"Ten pramen není jen tak obyčejná voda."_w, ""_w}},
    // 62: the forest edge at the chasm
    {62, "Les tu náhle končí na kraji dlouhé a hluboké propasti. Druhá strana je tak daleko, že bys ji nepřeskočil ani s pořádným rozběhem."_w},
    // 63: before the lonely house
    {63, "Stojíš před pěkným dřevěným domem uprostřed lesa. Vypadá udržovaně, a přesto z něj na tebe dýchá podivná opuštěnost a smutek."_w,
     {"Tohle není obyčejný dům. Buď opatrný!"_w, ""_w}},
    // 64: the hall of the house
    {64, "Jsi v hlavní místnosti v přízemí domu. Všechno je tu čisté a uklizené, ale odněkud na tebe jde nelidský chlad. U schodů do sklepa vedou dveře do vedlejší místnosti."_w,
     {"V té místnosti u schodů číhá něco nebezpečného."_w, ""_w}},
    // 65: the vampire's room
    {65, "Jsi v malé uklizené místnosti. Jakmile jsi překročil práh, požehnaný kříž se jasně rozzářil a upír, který tu číhal, před jeho světlem s vřískotem utekl."_w},
    // 66: the edge of the royal town, the sick man
    {66, "Jsi na kraji královského města před nízkým domkem. Na lavici u jeho dveří sedí muž, kterého tu všichni znají jako nemocného."_w,
     {""_w, ""_w},
     {"Nemocný jen naříká, jak strašně je mu zle."_w,
      "Muž se na tebe usmál, požehnal ti a popřál ti hodně štěstí."_w}},
    // 67: the green with the inn and the church
    {67, "Jsi na návsi na kraji města. Uprostřed se rozkládá prázdný trávník, na jedné straně stojí hostinec a na druhé kostel."_w,
     {"Město drží smutek a farář teď do kostela pouští jen duchovní osoby."_w, ""_w}},
    // 68: inside the church
    {68, "Jsi uvnitř kostela. Stěny zdobí malby, vitrážemi sem proniká pestrobarevné světlo a vpředu stojí oltář. Všude vládne uctivé ticho."_w,
     {""_w, ""_w},
     {"Pst! V kostele se přece nemluví."_w, ""_w}},
    // 69: before the closed inn
    {69, "Stojíš před hostincem. Je zavřený a nad dveřmi visí černý prapor."_w,
     {"Je zavřeno na zámek a na zaklepání nikdo neotvírá. Co takhle obejít hostinec kolem?"_w, ""_w}},
    // 70: the suburb by the smith and the shoemaker
    {70, "Jsi na předměstí. Před tebou stojí domy kováře a ševce a kolem spěchají lidé, kterým je úplně jedno, kdo jsi."_w,
     {""_w, ""_w},
     {"Kolemjdoucí si hledí svého a vůbec tě neposlouchají."_w, ""_w}},
    // 71: the square with the lime trees
    {71, "Jsi na náměstí. Uprostřed rostou čtyři košaté lípy a kolem stojí domy bohatých měšťanů."_w,
     {"Lidé jsou smutní a čekají, až někdo království zachrání."_w, ""_w},
     {"Zkoušel ses s někým dát do řeči, ale nikdo s tebou nechtěl mluvit."_w, ""_w}},
    // 72: before the shoemaker's house
    {72, "Stojíš před domem starého ševce. Je vidět, že se mu nevede nejlépe. Na prahu má vystavené boty a čeká, jestli si od něj někdo nějaké koupí."_w,
     {"Nechceš si koupit boty? Určitě by se ti hodily."_w,
      "Boty sis už koupil, další nepotřebuješ."_w},
     {"Švec ti nabízí pěkné střevíce, a to prý hodně levně."_w,
      "Švec ti děkuje, že sis od něj střevíce koupil."_w}},
    // 73: the smithy
    {73, "Jsi v kovárně. Je tu horko k zalknutí a všude kolem visí umně vykované výrobky, jaké by jinde nikdo nesvedl. Ve vzduchu je cítit kouř a rozpálené železo."_w,
     {"Kovář dokáže vykovat skoro cokoli."_w, ""_w},
     {"Kovář povídá: „Přines mi správný materiál, zaplať a já ti vykovám to nejodolnější brnění.“"_w,
      "Kovář říká: „Kdybys zase něco potřeboval, přijď. Ať ti brnění dobře slouží!“"_w}},
    // 74: the empty park
    {74, "Jsi v městském parku. Na lavičkách nikdo nesedí a i holubi odsud asi odletěli za lepším."_w},
    // 75: before the jeweller's house
    {75, "Jsi před domem klenotníka. Okna jsou zamřížovaná a kdosi tě ode dveří sleduje, jako by ti nevěřil ani nos mezi očima."_w,
     {"Klenotník je známý lichvář, ale bez něj se neobejdeš."_w,
      "Klenotník je lichvář, známý široko daleko. Máš pocit, že tě pěkně napálil."_w},
     {"Klenotník tě skoro neposlouchá a jen si něco bručí pod vousy."_w, ""_w}},
    // 76: before the royal castle, the guard
    {76, "Stojíš před královským zámkem. Dovnitř smějí jen odvážlivci, kteří se chtějí utkat s drakem, a to ještě jen ti, kdo vypadají urozeně. Dohlíží na to přísná stráž."_w,
     {"Do zámku tě pustí jen v šatech a botách, za které by se nemusel stydět ani princ."_w, ""_w},
     {"Strážce ti neodpoví. Má přísný rozkaz s nikým nemluvit."_w, ""_w}},
    // 77: the royal tailor's house
    {77, "Jsi v přepychovém domě královského krejčího. Všude kolem leží rozložené drahé látky: samet, hedvábí i brokát."_w,
     {"Krejčímu nemusíš platit jen penězi. Má rád i jiné cennosti."_w, ""_w},
     {"Krejčí ti nabízí, že ti ušije nové šaty."_w,
      "Krejčí ti děkuje a říká, že ti nové šaty budou moc slušet."_w}},
    // 78: the throne hall
    {78, "Jsi v trůnním sále. Trůn je na vyvýšeném stupni, po jeho stranách stojí dva rádci a u dveří hlídá dvojitá stráž."_w,
     {"Bez králova požehnání na draka nesmíš. A to si musíš zasloužit královským darem."_w,
      "Rozmysli si, jestli máš všechno, co na draka potřebuješ. Cesta zpátky už nebude."_w},
     {"Král ti tak docela nevěří, že bys mohl draka přemoci."_w,
      "Král se raduje, že má v království tak statečné lidi, a slibuje ti za draka královskou odměnu."_w}},
    // 79: the foot of the dragon's mountain
    {79, "Jsi na úpatí dračí hory, kam z výšin stéká potůček ze zázračného léčivého pramene. Nahoře čeká drak, takže tohle je tvoje poslední příležitost se na boj pořádně připravit."_w,
     {"Na tuhle horu sám nevylezeš."_w, ""_w}},
    // 80: the dragon's summit
    {80, "Zlatohřívák tě vynesl až na vrchol hory. Sotva jsi seskočil na zem, vyřítil se na tebe drak a už chrlí oheň."_w,
     {"Neváhej a zaútoč!"_w, ""_w},
     {"S drakem se nedá domluvit, ten umí jen chrlit oheň."_w, ""_w}},
    {0},
};
