// The English descriptions and use texts of items 1-88: the same entries, fields and empty texts
// as the Czech list.
#pragma once

#include "world/texts.h"

// Supplies the English wording shown for the first 88 items as one constant table, with no
// conditions or effects in it. An entry starts with its item number, then holds a description, a
// text for something turning up at that item, three texts for particular uses, and a last text for
// a use that achieves nothing much or has a small outcome of its own. The stages of one thing are
// separate entries: the fireplace is 51 when cold, 79 with newspaper, 52 with sticks added and 80
// when burning. Entries run in ascending number order up to a closing one numbered 0.
inline constexpr TextyVeci texty_veci_001_088_en[] = {
    // 1: knife
    {1, "An ordinary pocket knife with a wooden handle. It is small, but sharp as a razor."_w, ""_w,
     {"With the knife you carved the twig into a little figure of a child. Not bad at all."_w,
      "You slid the knife between the shells and opened the oyster. Inside gleamed a beautiful pearl."_w,
      "With the knife you peeled and smoothed the trimmed branch. Now you have a straight, smooth pole."_w},
     "You played with the knife for a while, but there is nothing here worth cutting."_w},
    // 2: table in the cottage (the buns turn up here after mother's talk)
    {2, "An old wooden table where the whole family eats. It is scratched and wobbles a little."_w,
     "Under a clean cloth on the table you found Mother's poppy-seed buns."_w},
    // 3: tiled stove
    {3, "A tiled stove, the pride of the cottage. In winter it gives off lovely heat, and the best sleep is behind it."_w,
     "You looked over the tiled stove and found a poker leaning by its little door."_w},
    // 4: poker
    {4, "An iron poker, black with soot. Mother stirs the embers in the stove with it."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You poked the air with the poker, but there are no embers here. Mother will miss it by the stove."_w},
    // 5: yesterday's newspaper
    {5, "Yesterday's paper. It tells of the dragon Flusavec and of King Dobroděj, who has promised half his kingdom and the princess to whoever slays it."_w, ""_w,
     {"You tore a few sheets out of the paper, crumpled them and put them in the fireplace."_w, ""_w, ""_w},
     "You read the dragon story again. You learnt nothing new, but the paper would be good for lighting a fire."_w},
    // 6: chairs
    {6, "Two wooden chairs. Father once glued them to the floor so that Mother would stop moving them about."_w},
    // 7: mother
    {7, "Your mother. The basket of holey socks stays full however many she darns."_w},
    // 8: bedside table
    {8, "A small bedside cabinet with one drawer, riddled with woodworm."_w,
     "You opened the drawer of the bedside cabinet and found some photos under a pile of socks."_w},
    // 9: saucy photos
    {9, "Saucy photos of scantily clad young ladies. Who would have thought Father kept such things in a drawer!"_w, ""_w,
     {"You pushed the photos under the tramp's nose. Without opening his eyes he snatched them, pressed them to his chest and snored on."_w, ""_w, ""_w},
     "You studied the photos for a while, then blushed and quickly put them away."_w},
    // 10: parents' bed
    {10, "Your parents' big bed with its tall feather quilts. Better not sit on it: Mother would be cross."_w},
    // 11: mirror
    {11, "An old mirror in a chipped frame. A poor but determined young man looks out of it at you."_w,
     "You looked in the mirror and discovered Mother's lipstick behind its frame."_w,
     {""_w, ""_w, ""_w},
     "You admired yourself in the mirror until you got bored with it."_w},
    // 12: lipstick
    {12, "An old lipstick, almost used up. Mother only wears it for the village fair."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You were about to paint your lips, but realised just in time how you would look."_w},
    // 13: freshly painted bench
    {13, "The bench in front of the cottage, freshly painted green. Better not sit on it."_w,
     "The bench is freshly painted. Under it you found a brush that Father forgot there after work."_w},
    // 14: paint brush
    {14, "A brush caked with dried green paint. Its bristles are as stiff as wire."_w, ""_w,
     {""_w, ""_w, ""_w},
     "There is nothing left to paint: the bench is done. And the paint on the brush has dried anyway."_w},
    // 15: blunt axe (father sharpens it by the beeches)
    {15, "Father's old axe. It is so blunt that it wouldn't even cut butter."_w, ""_w,
     {"You tried to fell beeches with the blunt axe. Father couldn't bear to watch: he took it, gave it a proper edge and laid it on a stump."_w, ""_w, ""_w},
     "You struck the ground with the blunt axe, but barely scratched it."_w},
    // 16: boots
    {16, "Old hobnailed boots. They are heavy, but their soles grip even on a slippery tree trunk."_w, ""_w,
     {"You put on the boots. They are heavy, but you stand in them as firm as a rock."_w, ""_w, ""_w}},
    // 17: clogs
    {17, "The clogs you have worn since you were little. They clatter at every step."_w, ""_w,
     {"You put your old clogs back on. They clatter, but they are comfortable."_w, ""_w, ""_w}},
    // 18: dusty shoes
    {18, "Fine shoes from the cobbler. But they are all dusty, as if they had lain in an attic for years."_w, ""_w,
     {"You put on the dusty shoes. They fit, only dust flies from them at every step."_w, ""_w, ""_w}},
    // 19: splendid shoes
    {19, "Splendid shiny shoes. Even a prince wouldn't be ashamed of them."_w, ""_w,
     {"You put on the splendid shoes. At once you are an inch taller and strut like a nobleman."_w, ""_w, ""_w}},
    // 20: home rags
    {20, "Your old rags from home. They are all patches, but at least they have no holes."_w, ""_w,
     {"You changed back into your old rags. They are comfortable, but you will impress nobody in them."_w, ""_w, ""_w}},
    // 21: sergeant's uniform
    {21, "A sergeant's uniform of stout cloth with shiny buttons. It is a little worn, but it still looks military."_w, ""_w,
     {"You put on the sergeant's uniform. It fits as if made to measure, and at once you look braver."_w, ""_w, ""_w}},
    // 22: priest's cassock
    {22, "A black priest's cassock of coarse cloth. It smells of incense and a little of hermit."_w, ""_w,
     {"You put on the cassock. You look like a real priest in it; only the piety is a bit lacking."_w, ""_w, ""_w}},
    // 23: golden armour
    {23, "The golden armour the smith forged for you. It glitters fit to dazzle, and it is a masterpiece."_w, ""_w,
     {"You put on the golden armour. It is heavy, but in it you feel like a true knight."_w, ""_w, ""_w}},
    // 24: fine red clothes
    {24, "Beautiful red clothes of fine velvet, made by the royal tailor."_w, ""_w,
     {"You put on the red clothes. They fit like a glove, and you look almost like a prince in them."_w, ""_w, ""_w}},
    // 25: backpack
    {25, "An old leather backpack with straps. It is roomy and holds a great many things."_w, ""_w,
     {"You put the backpack on your back. Now you can carry twice as many things as before."_w, ""_w, ""_w}},
    // 26: comb
    {26, "A bone comb with a few teeth missing."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You combed your hair. It didn't make you any more handsome."_w},
    // 27: dog kennel
    {27, "A wooden dog kennel with straw inside. There is a hole in the roof, and it smells of dog."_w},
    // 28: the dog Gor
    {28, "Gor, your shaggy old dog. He gazes at you devotedly and keeps scratching behind his ear."_w,
     "You ruffled Gor's coat, and out of it jumped a big fat flea."_w},
    // 29: flea
    {29, "A thoroughly well-fed flea. When it bites, you itch all day."_w, ""_w,
     {"You dropped the flea down the troll's collar. The troll began to scratch like mad and forgot all about the bridge."_w, ""_w, ""_w},
     "The flea bit your hand and tried to escape, but you caught it again at once."_w},
    // 30: the cow
    {30, "Your only cow. She is thin, chews lazily and swishes flies away with her tail."_w},
    // 31: heap of hay in the cowshed
    {31, "A big heap of dry hay for the cow. Just the thing to burrow into and sleep."_w,
     "You dug through the hay and found a box of matches at the bottom. Who could have hidden it there?"_w},
    // 32: matches (in the cowshed they burn the cottage down)
    {32, "A box of matches, almost full. Mind you don't set anything alight!"_w, ""_w,
     {"You struck a match and the dry hay went up at once. The cowshed burnt down, and the cottage too. Father tanned your hide so well that you can only dream of saving the kingdom now."_w,
      "You struck a match and lit the newspaper in the fireplace. The sticks soon caught, and in a moment a fire was merrily blazing."_w,
      "You held a burning match to the torch. The torch flared up, and at once it is lighter all around you."_w},
     "You struck a match, gazed into the little flame for a moment and then blew it out."_w},
    // 33: straw bedding
    {33, "Straw bedding. It is trampled, and you had better not ask what it has soaked up."_w},
    // 34: outhouse
    {34, "A wooden outhouse with a heart cut in the door. You can smell it from here."_w,
     "You peeped into the outhouse and found a roll of toilet paper on a nail inside."_w},
    // 35: toilet paper
    {35, "A roll of rough toilet paper. Good for the outhouse, probably not for the dragon."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You looked around, but you really don't need toilet paper here."_w},
    // 36: meadow flowers (for mother, and for the girl at the brook)
    {36, "A bunch of meadow flowers: white daisies, blue bellflowers and red poppies."_w, ""_w,
     {"You gave the flowers to your mother. She was evidently pleased, for she began to sing to herself."_w,
      "Mother has had enough flowers already. That'll do!"_w,
      "You gave the girl the bunch of flowers. She blushed, smiled and gave you a silver chain with a little cross."_w},
     "You sniffed the flowers and sneezed. Flowers are for giving, not for sniffing."_w},
    // 37: poppy-seed buns
    {37, "The poppy-seed buns Mother baked you for the road. They smell so good your mouth waters."_w, ""_w,
     {"You offered the buns to the hungry wayfarer. He ate them to the last crumb and gratefully gave you his old glasses."_w, ""_w, ""_w},
     "You would love a bite, but better keep the buns. On the road you'll meet many hungrier than you."_w},
    // 38: sharp axe
    {38, "Father's axe, freshly sharpened. The edge fairly gleams."_w, ""_w,
     {"You felled the tall tree. It crashed down across the gorge and now lies from one edge to the other like a bridge."_w,
      "With the axe you trimmed every side twig off the branch."_w,
      "With one swing of the axe you cut through the root sticking out of the ground."_w},
     "One doesn't swing a sharp axe about for fun. You might chop off a foot and have to hop to the dragon."_w},
    // 39: beech trees
    {39, "Tall slender beeches. Chips lie scattered between them, and fresh stumps stick up."_w},
    // 40: father
    {40, "Your father, a poor woodcutter. Sweat runs down his brow, but the axe never stops in his hands."_w},
    // 41: sleeping tramp
    {41, "A ragged tramp sleeps by the roadside, snoring so hard the pines tremble."_w},
    // 42: sleeping tramp with the photos
    {42, "The tramp snores on, hugging those photos in his sleep. There is a blissful smile on his face."_w,
     "The tramp rolled over in his sleep, and a bottle fell out of his pocket. It rolled right up to your feet."_w},
    // 43: bottle of herbal liqueur
    {43, "A bottle of herbal liqueur. One sniff of it and you feel warmer at once."_w, ""_w,
     {"You offered the bottle to the frozen devil. He drained it in one gulp, warmed up and now looks at you far more kindly."_w, ""_w, ""_w},
     "You wanted a swig from the bottle, but then told yourself that no drunkard ever beat a dragon."_w},
    // 44: tall pine at the gorge
    {44, "A tall slender pine at the edge of the gorge. Its crown reaches up to the clouds."_w,
     "You looked up into the crown of the tall tree and saw a cat there. You called to it, and it climbed down."_w},
    // 45: felled tree across the gorge
    {45, "The fallen pine trunk lies across the gorge like a narrow bridge to the other side."_w},
    // 46: the witch's cat
    {46, "A black cat with green eyes. It is well fed: it must have run away from someone."_w, ""_w,
     {"You handed the witch her cat. She beamed, hugged it to her heart and keeps thanking you."_w, ""_w, ""_w},
     "You stroked the cat and it purred contentedly. Whose can it be, I wonder?"_w},
    // 47: roast carp
    {47, "Roast carp, which you cooked over the fire. It smells so good many would sell their soul for it."_w, ""_w,
     {"You gave the hungry ferryman the roast carp. He wolfed it down, left you his boat and went off for a nap."_w, ""_w, ""_w},
     "You felt like sinking your teeth into the roast, but in the end you saved it for later."_w},
    // 48: hungry ferryman
    {48, "The ferryman sits on the jetty, licking his lips hungrily. He looks as if he could eat his own oar."_w},
    // 49: the ferryman's boat
    {49, "A small wooden boat with one oar. It looks wobbly, but it doesn't leak."_w},
    // 50: brushwood
    {50, "Dry sticks, of which there are more than enough among the rocks."_w, ""_w,
     {"You piled the sticks on the newspaper in the fireplace. The fire is ready."_w, ""_w, ""_w},
     "You tossed the sticks about. They'll do for a fire, but they need something under them that catches fast."_w},
    // 51: cold fireplace
    {51, "A ring of sooty stones with cold ash inside. The fire here has gone out."_w},
    // 52: fireplace laid with paper and brushwood
    {52, "A fireplace ready for lighting: crumpled newspaper below, dry sticks on top."_w},
    // 53: inedible mushrooms
    {53, "A few mushrooms with purple caps. They don't look very edible."_w, ""_w,
     {""_w, ""_w, ""_w},
     "Taste the mushrooms with purple caps? Not likely, you still want to live."_w},
    // 54: twig shaped like a child
    {54, "A dry twig that looks remarkably like a little child. It even has arms and legs."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You stood the twig on the ground like a little man, but it won't walk. It needs a bit more work with a knife."_w},
    // 55: carved figurine
    {55, "The figure of a little child that you carved from a twig. It has come out rather well."_w, ""_w,
     {"You gave the figure to the lonely hermit. Moved, he stroked it and without a word handed you his old cassock."_w, ""_w, ""_w},
     "You admired your carving for a while and then put it away again."_w},
    // 56: herb garden
    {56, "A small herb garden. It smells of mint, sage and thyme."_w},
    // 57: fence
    {57, "A low wicker fence round the garden. It is woven so carefully that even a basket maker would praise it."_w},
    // 58: the witch, worried
    {58, "An old witch with a long nose. She paces the room restlessly, looking about as if she had lost something."_w},
    // 59: the witch, smiling
    {59, "The witch is smiling from ear to ear and stroking her cat, which purrs contentedly in her lap."_w},
    // 60: gas mask
    {60, "An old gas mask with rubber straps. It looks as if the lake had washed it ashore."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You tried the mask on, but breathing in it was so miserable that you took it off again. Still, better not throw it away."_w},
    // 61: the lake
    {61, "A dark, deep lake. The surface is as calm as a mirror, and the far shore is barely visible in the distance."_w},
    // 62: the lake under the cliff
    {62, "Here the lake washes a mossy cliff. The water by the shore is cold and clear."_w,
     "You searched the edge of the lake and found a big oyster on the stones by the water."_w},
    // 63: oyster
    {63, "A big oyster with tightly closed shells, rough and overgrown with weed."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You tried to prise the oyster open with your nails, but it wouldn't budge. It needs something sharp."_w},
    // 64: pearl
    {64, "A large white pearl. It shines like the full moon and must be worth a fortune."_w, ""_w,
     {"You handed the pearl to the royal tailor. His eyes lit up, and in return he gave you the most beautiful red clothes."_w, ""_w, ""_w},
     "You turned the pearl in your fingers and admired its lustre. It really is beautiful."_w},
    // 65: torn fishing net
    {65, "An old fishing net, torn all over. The fish would slip through it, fisherman and all."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You cast the net, but only got tangled in it. With holes like that it would catch nothing anyway."_w},
    // 66: rag
    {66, "An old but clean rag. Just the thing for wiping."_w, ""_w,
     {"You carefully wiped the shoes with the rag. Now they shine as if they were brand new."_w, ""_w, ""_w},
     "You wiped your sweaty brow with the rag. That is better."_w},
    // 67: rotten fisherman's cloak
    {67, "An old fisherman's cloak. It is rotten, full of holes and reeks of fish."_w,
     "You spread out the rotten cloak, and a fishing rod that was tangled in it fell out."_w,
     {""_w, ""_w, ""_w},
     "You wanted to put the cloak on, but it fell apart in your hands."_w},
    // 68: fishing rod
    {68, "An old fishing rod with line and hook. But the hook is empty."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You cast the rod with an empty hook, but caught nothing."_w},
    // 69: hungry wayfarer
    {69, "A scrawny wayfarer sits on a stump, sadly stroking his empty belly."_w},
    // 70: cheerful wayfarer
    {70, "The wayfarer has eaten and is in a good mood. He whistles to himself and smiles at you."_w},
    // 71: old glasses
    {71, "Old glasses in wire frames, with lenses as thick as the bottom of a bottle."_w, ""_w,
     {"You gave the short-sighted mage the glasses. He put them on, buried himself in his book and conjured you an invisibility elixir."_w, ""_w, ""_w},
     "You put the glasses on, but everything went blurred. You quickly took them off again."_w},
    // 72: straight branch (the lever for the cave stone)
    {72, "A long straight branch of hard wood. It is strong and won't break easily."_w, ""_w,
     {"You used the branch as a lever. You managed to roll the stone a little aside, and the mouth of a cave appeared."_w, ""_w, ""_w},
     "You prodded the ground with the branch. It is strong: with it you could shift many a heavy thing."_w},
    // 73: trimmed branch
    {73, "A branch trimmed with an axe. It is still rough and full of knots."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You leant on the branch like a stick, but the knots dig into your palm. It could do with smoothing."_w},
    // 74: smooth pole
    {74, "A smooth straight pole that you carved from a branch. It fits the hand perfectly."_w, ""_w,
     {"You handed the farmer the pole. He fitted it to his spade in place of the broken handle, thanked you and hurried off to the field."_w, ""_w, ""_w},
     "You tried to bend the pole, but it is as strong as iron. It would make a perfect tool handle."_w},
    // 75: empty cup
    {75, "An old earthenware cup. It is empty and a bit chipped."_w, ""_w,
     {"You filled the cup with clear water from the spring."_w,
      "You filled the cup with hot water from the spring. It stinks of sulphur."_w, ""_w},
     "You stared into the empty cup, but nothing appeared in it."_w},
    // 76: forest spring
    {76, "A crystal-clear spring among the stones. The water is cold and tastes better than anything in the world."_w},
    // 77: forest spring, just drawn from
    {77, "The spring you drew water from. It is slowly filling up again."_w},
    // 78: cup of spring water (any use pours it out)
    {78, "An earthenware cup full of clear spring water."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You poured the water out on the ground."_w},
    // 79: fireplace with the newspaper
    {79, "A stone fireplace with crumpled newspaper in it."_w},
    // 80: fire
    {80, "A fire blazes in the fireplace, crackling, sparking and pleasantly warm."_w},
    // 81: doormat of the hunter's cabin
    {81, "A tattered doormat before the cabin door. The hunter must wipe his boots on it."_w,
     "You lifted the doormat and found a bag of rat poison under it."_w},
    // 82: compost heap
    {82, "A compost heap at the edge of the field. It stinks, but it is full of life."_w,
     "You dug through the smelly compost, and a fat pink earthworm crawled out."_w},
    // 83: earthworm
    {83, "A fat pink earthworm from the compost. Fish would lick their lips at it."_w, ""_w,
     {"You put the earthworm on the hook of the rod. Now you can go fishing."_w, ""_w, ""_w},
     "The worm wriggles between your fingers as if it knew what's coming."_w},
    // 84: baited fishing rod
    {84, "A fishing rod with an earthworm on the hook."_w, ""_w,
     {"You cast the rod into the pond. Soon a big carp bit, and as you pulled it out, the rod snapped."_w, ""_w, ""_w},
     "The earthworm is bored on the hook. Better cast where a fish now and then flashes at the surface."_w},
    // 85: fish pond
    {85, "A small pond surrounded by willows. Now and then a fish flashes at the surface."_w},
    // 86: carp (roasted on the fire, which then goes out)
    {86, "A fat shiny carp that you caught in the pond. It can't be eaten raw."_w, ""_w,
     {"You roasted the carp over the fire. It smells wonderful. By the time it was done, the fire had burnt out, leaving only ash."_w, ""_w, ""_w},
     "The carp is slippery and nearly slid out of your hands. It wants roasting first."_w},
    // 87: girl washing laundry
    {87, "A young girl is washing laundry in the brook. Now and then she looks at you and giggles."_w},
    // 88: silver chain with a cross
    {88, "The girl's silver chain with a little cross. It is the sign of a good heart."_w, ""_w,
     {""_w, ""_w, ""_w},
     "You kissed the little cross on the chain and felt better at once. The sign of a good heart will open a way for you yet."_w},
    {0},
};
