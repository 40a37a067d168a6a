// The English descriptions, hints and talk of locations 1-40: the same entries, fields and
// empty texts as the Czech list.
#pragma once

#include "world/texts.h"

// Entries are filled by position: the location number, its description, a pair of hints, then a
// pair of talk replies. Trailing groups may be left out, as at 2, and are then value-initialised,
// but a skipped middle group must be written: location 4 has talk and no hints, so it keeps {""_w,
// ""_w} in the hint place, or the dog's reply would become a hint. Within a pair the order
// matters, since the second text suits a later state: at 1 Mother first ignores you, then has
// baked the buns. The numbers rise from 1 to 40, and the closing {0} carries a number no entry
// here uses, so new entries belong above it.
inline constexpr TextyMista texty_mist_01_40_en[] = {
    // 1: the main room of the cottage, mother darning
    {1, "You are in the main room of your family's wooden cottage. There is no luxury here, but it is warm and snug. Mother sits at the table darning socks, as if nothing else in the world existed."_w,
     {"Before you set off to save the kingdom, have a good look round at home. Nobody goes after a dragon empty-handed."_w,
      "Got everything? Then off you go to the princess!"_w},
     {"Mother takes no notice of you and goes on darning socks."_w,
      "Mother smiled at you. When you told her you were leaving, she baked you some buns for the road and left them on the table."_w}},
    // 2: the parents' bedroom
    {2, "You are in your parents' small bedroom. Everything here smells of the forest, as if Father brought a piece of the woods home on his clothes every day. The only way out is through the main room."_w},
    // 3: before the cottage door
    {3, "You stand before the door of the cottage where you were born. A path runs round the house to the back yard, a road heads for the crossroads and a narrow track leads into the wood, where Father's axe rings."_w,
     {"Have you found everything at home that might come in handy? Then get a move on, before somebody else saves the kingdom!"_w, ""_w}},
    // 4: the back yard with Gor's kennel
    {4, "You are in the back yard. The ground is trodden as hard as a threshing floor, and no wonder: this is where your dog Gor has his kennel, and he can't keep still for a moment."_w,
     {""_w, ""_w},
     {"Gor wags his tail at you so happily that his whole rear end wiggles."_w, ""_w}},
    // 5: the cowshed
    {5, "You are in the cowshed, home of the only cow you have. You can tell at first glance, and even more at first sniff. Flies buzz everywhere, and you hardly know which one to swat first."_w,
     {""_w, ""_w},
     {"The cow doesn't even raise her head and calmly chews on."_w, ""_w}},
    // 6: the meadow behind the cottage
    {6, "You are on the little pasture behind the cottage. The grass is lush and the whole meadow blooms in every colour, so that you would gladly lie down in it and forget all about dragons."_w},
    // 7: father's beech wood
    {7, "You are in the beech wood near the cottage. Your father fells trees here from morning till night, and chips fly from his axe in every direction."_w,
     {""_w, ""_w},
     {"Father is as silent as the grave. He would rather work than chatter with you."_w, ""_w}},
    // 8: the crossroads at the pine forest, the sleeping tramp
    {8, "You stand at a crossroads at the edge of a pine forest. One road leads home, the second to the lake, the third to the gorge and the fourth into the dark forest. Snoring rises from the roadside ditch."_w,
     {"The royal castle with the princess lies a long way off, beyond the forest."_w, ""_w},
     {"The tramp blinks at you for a while, grunts something grumpy and goes back to sleep."_w,
      "The tramp blinks at you for a while, grunts something grumpy and goes back to sleep."_w}},
    // 9: the near edge of the gorge
    {9, "You stand on the rocky edge of a gorge. It is about three fathoms wide and so deep that you can't even see the bottom. Whoever fell in would never come back."_w,
     {"Just jumping the gorge won't do."_w, ""_w},
     {"You would love a chat with someone, but there is nobody here to answer you."_w,
      "You are talking to the wind. There are only rocks and a deep gorge about, and they won't listen."_w}},
    // 10: the far edge of the gorge
    {10, "You are on a rock ledge on the far side of the gorge. A path leads north from here to the rocks. If you want to go back, it is over the fallen tree again."_w},
    // 11: the south landing of the lake, the ferryman
    {11, "You are at the landing on the south shore of the lake. The water is dark, deep and smooth as a mirror. A ferryman usually waits by the jetty here to take people across."_w,
     {"How will you get to the other side, I wonder?"_w, ""_w},
     {"The ferryman talks of nothing but food. What he likes best of all, he says, is a good roast."_w, ""_w}},
    // 12: the north landing of the lake
    {12, "You are at the landing on the north shore of the lake. A beach stretches to the west, a cliff rises over the water to the east and a path climbs a hill to the north."_w,
     {"You have the boat, so you can go back south whenever you like."_w, ""_w}},
    // 13: among the rocks, in the dead land
    {13, "You are among enormous rock formations. The sun beats down mercilessly, and all around lies dead, parched land. Between the rocks you see a road to some gate and another to a memorial."_w},
    // 14: the dark forest
    {14, "You are in a dark pine forest. It is damp and gloomy, as if the sun had never shone here. Roads lead back to the crossroads, to the edge of the forest and to the witch's house."_w,
     {"The witch is said to be very wise. She might give you some advice."_w, ""_w}},
    // 15: the clearing before the witch's house
    {15, "You stand in a clearing before the witch's house. You expected some rotten hovel, but to your surprise the house is clean and tidy."_w,
     {"You needn't be afraid of the witch. She is kind and knows a great deal."_w,
      "So far so good. Keep it up!"_w}},
    // 16: inside the witch's house
    {16, "You are in the witch's house. It has only one room, but that is full of strange things: dried herbs, flasks, bones and goodness knows what. Over it all rules the lady of the house herself."_w,
     {"The witch will surely advise you, but not for nothing. One good turn deserves another."_w,
      "The witch won't help you any more."_w},
     {"The witch brushes you off absent-mindedly. She looks as if she were searching for someone or something."_w,
      "The witch advises: \"Fight the dragon only on Zlatohřívák, in golden armour and with the diamond sword.\""_w}},
    // 17: the red beach
    {17, "You are on a wide beach. The sand is strangely red, and there isn't a single footprint on it, as if nobody had ever set foot here. The wind brings a smell of rot from the west."_w},
    // 18: the stinking west end of the beach
    {18, "You have reached the west end of the beach. The way goes no further, and the stench of rot is so strong that your stomach turns."_w,
     {"With a stink like that, you shouldn't hang about here long."_w, ""_w}},
    // 19: the mossy cliff at the east end of the lake
    {19, "You are by the cliff at the east end of the lake. The rock is all overgrown with moss, and the sand below is full of footprints, as if the whole county met here."_w},
    // 20: before the fisherman's hut
    {20, "You stand before the fisherman's hut. It is half fallen down, and you can see at a glance that nobody has lived here for years."_w,
     {"The fisherman knew very well why he left. There is no luck to be caught here."_w, ""_w}},
    // 21: inside the fisherman's hut
    {21, "You are inside the fisherman's hut. The beams are rotten, the floor sags under your feet and the wind blows in through the holes in the roof. Everything here rots and smells musty."_w,
     {"Take what you want and clear off before the hut falls on your head."_w, ""_w}},
    // 22: the forest clearing where the wayfarer rests
    {22, "You are in a forest glade. Fresh tree stumps simply invite you to rest, and many a wayfarer likes to sit here a while."_w,
     {"The wayfarer has seen a lot. Perhaps he could advise you."_w,
      "It is pleasant here and good for a rest, but don't forget your task."_w},
     {"You had a pleasant chat with the wayfarer about this and that."_w,
      "The wayfarer told you: \"The giant keeps Zlatohřívák high in the mountains, and the best weapon lies beyond the town of warriors.\" Then he said goodbye and left."_w}},
    // 23: the forest spring
    {23, "You are at a forest spring. This is the loveliest spot in the whole forest: clear water, green trees all round and birds singing their hearts out."_w,
     {"It is lovely here, but lazing about won't save the kingdom."_w, ""_w}},
    // 24: the forest edge under the lime tree
    {24, "You are at the edge of the forest under a tall lime tree. It is a hot summer's day, and its shade is the only bearable place for miles around."_w,
     {"You might roast something over a fire. There is a fireplace here, after all."_w, ""_w}},
    // 25: before the hunter's cabin
    {25, "You stand before the hunter's log cabin. The door is locked and the hunter is evidently somewhere in the forest. He won't be back any time soon."_w},
    // 26: the mown meadow at noon
    {26, "You walk along a stony road across a freshly mown meadow. It is noon, the sun is blazing and there is nobody in sight."_w,
     {"Don't linger here, or you'll get sunstroke."_w, ""_w}},
    // 27: the edge of the harvested field
    {27, "You are at the edge of a field that has already been harvested. Birds swarm in the furrows, pecking at whatever the reapers left."_w,
     {"The field by itself won't help you slay the dragon."_w, ""_w}},
    // 28: the fish pond
    {28, "You are by a small pond. It is fringed with willows that dip their long branches in the water."_w,
     {"You might catch something here."_w, ""_w}},
    // 29: the brook, the girl
    {29, "You are by the brook that feeds the pond. The water is so clear that you can see every pebble on the bottom. Splashing and a girl's laughter come from the water."_w,
     {"What might make the girl happy, do you think?"_w, ""_w},
     {"The girl just laughs and gives you no answer."_w, ""_w}},
    // 30: the farmhouse
    {30, "You stand before a big farmhouse. The walls are freshly whitewashed, and hens, geese and ducks run about the yard. You can see that the farmer has everything well in hand."_w,
     {"They won't let tramps like you into the house. But whoever helps the farmer won't go away empty-handed."_w, ""_w},
     {"The farmer only moans over his broken spade handle and doesn't even notice you."_w, ""_w}},
    // 31: the windmill on the hill
    {31, "You are by the windmill on the hill. The sails don't turn and the mill stands still. From here you have a fine view of the royal town, hung all over with black flags."_w,
     {"What a splendid view. Once the dragon is dead, the town will look even lovelier."_w, ""_w},
     {"The miller mumbles in his sleep and turns over. He must be thoroughly worn out."_w, ""_w}},
    // 32: the hermit's cabin on the hillside
    {32, "You are at a log cabin on the hillside. In front of it sits a hermit, who lives here all alone and never says a single word."_w,
     {"Do something so that the hermit doesn't feel so lonely."_w, ""_w},
     {"The hermit is mute, so he won't answer you."_w, ""_w}},
    // 33: the hilltop
    {33, "You are on the top of the hill. To the south the lake glitters, to the west stands a cabin, to the north a valley opens with snowy mountains beyond. A plateau stretches to the east."_w},
    // 34: the neglected valley
    {34, "You are in a wide valley. It must once have been pasture, but now everything is overgrown and nobody looks after anything."_w},
    // 35: the devil's height
    {35, "You have climbed a rocky height. It is so foggy and cold you wouldn't turn a dog out in it, and everything stinks of sulphur. A devil guards the way on."_w,
     {"You won't just walk past the devil. With his sort it is better to make friends than to fight."_w, ""_w},
     {"The devil speaks some hellish tongue you don't understand a word of."_w, ""_w}},
    // 36: the castle gate in the fog
    {36, "You stand before the mighty gate of a castle. There seems to be nobody here, but in the cold fog you can't shake off the feeling that danger is near."_w,
     {"It would be better if nobody in the castle saw you."_w, ""_w}},
    // 37: the castle courtyard
    {37, "You are in a small castle courtyard. There is only a tower and a low building. Everything is so silent that it sends shivers down your spine."_w,
     {"When the invisibility elixir wears off, the giant will find you. Don't linger here!"_w, ""_w}},
    // 38: the stable, the golden-maned horse
    {38, "You are in a stable. A few ordinary horses shift about in the gloom, and everything smells of hay. The stall in the corner belongs to a horse with a golden mane."_w,
     {"Zlatohřívák is surely the best horse of them all."_w, ""_w}},
    // 39: the dark tower with the broken stairs
    {39, "You are in a dark stone tower. The only light comes from two torches set high in the wall, out of your reach. The stairs are broken, and you can climb no higher."_w,
     {"When the invisibility elixir wears off, the giant will find you. Don't linger here!"_w, ""_w}},
    // 40: the bleak plateau edged with thorns
    {40, "You are on a bleak plateau. It is edged with dense thorny bushes, and the way east is completely overgrown with them."_w,
     {"You won't force your way east through those thorns without proper gear."_w, ""_w}},
    {0},
};
