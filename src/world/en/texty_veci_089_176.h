// The English descriptions and use texts of items 89-176: the same entries, fields and empty
// texts as the Czech list.
#pragma once

#include "world/texts.h"

inline constexpr TextyVeci texty_veci_089_176_en[] = {
    // 89: the farmer with the broken spade
    {89, "A sturdy farmer in muddy boots. He holds a spade with a broken handle and moans that he can do nothing in the field like this."_w},
    // 90: the smooth stone the farmer left, the map under it
    {90, "A stone worn smooth by rain and wind. You see nothing special about it."_w,
         "A smooth stone lies where the farmer stood. When you lifted it, you found an old, worn map under it."_w},
    // 91: the map of the desert
    {91, "An old, worn map of some desert. The lines have faded, but you can still make out the way across the sand."_w,
         ""_w, {""_w, ""_w, ""_w},
         "You turned the map every which way. Just keep it on you when you set out where you don't know the way."_w},
    // 92: the sleeping miller
    {92, "The miller lies on a bench before the mill, sleeping like a log. He is so worn out that thunder wouldn't wake him."_w},
    // 93: the lonely hermit
    {93, "An old hermit with a long grey beard. He sits before his cabin, silent, gazing thoughtfully into the distance."_w},
    // 94: rat poison
    {94, "A paper bag of rat poison. It has a skull and crossbones painted on it."_w,
         ""_w,
         {"You emptied the whole bag of poison onto the meat and rubbed it well in. Whoever eats this meat won't feel well again."_w, ""_w, ""_w},
         "Poison is a dangerous thing. You can think of nothing sensible to do with it here."_w},
    // 95: the big stone set in the ground
    {95, "A big stone set firmly in the ground. Without proper tools you won't even budge it."_w},
    // 96: the gem
    {96, "A beautiful gem the size of a pigeon's egg. Turned to the light, it sparkles in every colour."_w,
         ""_w,
         {"You showed the gem to the jeweller. He studied it long through his lens, then swept it up and counted you out a few silver coins for it."_w, ""_w, ""_w},
         "The gem sparkles beautifully. A pity there is nobody here to value it."_w},
    // 97: the pickaxe: the stone with the gem, the rubble in the mine
    {97, "A heavy pickaxe with a rusty point. With it you could dig through even hard ground."_w,
         ""_w,
         {"You drove the pickaxe under the big stone and levered it out of the ground. In the hole where it lay, a gem glittered."_w,
          "You set about the rubble with the pickaxe. You dug till the sweat poured off you, and in the end you broke up part of the fall."_w, ""_w},
         "You struck the ground with the pickaxe, but only a few clods flew. It is too heavy for soft earth: save it for a tougher nut."_w},
    // 98: the freezing devil
    {98, "A devil with horns and a long tail guards the way. He is shaking with cold, his teeth chatter and he blows on his paws."_w},
    // 99: the devil, warmed up
    {99, "The devil smiles contentedly and his cheeks are red. The cold has left him, and he looks at you quite kindly."_w},
    // 100: the invisibility elixir
    {100, "A small phial of clear elixir. Whoever drinks it, they say, can be seen by nobody."_w,
          ""_w,
          {"You sipped a little elixir from the phial, and your hands melted into thin air. Now you are invisible."_w, ""_w, ""_w},
          "Invisibility would be no use to you here. Save the elixir for a moment when nobody must see you."_w},
    // 101: the castle gate
    {101, "A mighty castle gate studded with iron. It looks deserted, and yet you feel that someone is watching you."_w},
    // 102: the castle gate, while nobody can see the hero
    {102, "A mighty castle gate studded with iron. Now that nobody can see you, you can slip through it quite calmly."_w},
    // 103: hay in the stable
    {103, "A pile of fresh hay for the horses. It smells of meadows and summer."_w},
    // 104: the golden-maned horse; taking it unties it
    {104, "Zlatohřívák, a magnificent horse with a golden mane, tied to the rail. He paws the ground impatiently, as if he wanted out."_w,
          ""_w,
          {"You untied the horse from the rail. He ran out and vanished in the fog. But never fear: when you need him, he will surely turn up!"_w, ""_w, ""_w}},
    // 105: dust in the tower
    {105, "A thick layer of dust lies everywhere. Nobody has been here for a very long time."_w},
    // 106: dirt in the tower, the torch in it
    {106, "A heap of dirt and rubbish in a corner of the tower. It stinks enough to turn your stomach."_w,
          "In the corner is a heap of dirt and rubbish. As you rummaged in it, your hand found an old torch."_w},
    // 107: the torch, out
    {107, "An old torch dipped in pitch. It is unlit and cold."_w,
          ""_w, {""_w, ""_w, ""_w},
          "An unlit torch won't help you much. It wants lighting first."_w},
    // 108: the burning torch
    {108, "A burning torch. The flame crackles, smokes and lights up everything around you."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You shone the torch into every corner, but saw nothing new. Carry it carefully: in the dark it will be priceless."_w},
    // 109: the spade: the purse under the trodden grass
    {109, "A sturdy spade with a long handle. It is a bit battered, but it digs splendidly."_w,
          ""_w,
          {"You dug the spade into the trodden grass. After a while it clinked on something, and you dug up a leather purse full of gold coins."_w, ""_w, ""_w},
          "You tried digging here, but under the spade there is only hard ground and stones."_w},
    // 110: the trodden grass in the valley
    {110, "In one spot the grass is strangely trodden down, as if someone had stood about here for a long time."_w},
    // 111: the purse of gold: the smith's pay for the armour
    {111, "A leather purse heavy with gold coins. With such wealth you could buy all sorts of things."_w,
          ""_w,
          {"You tipped the gold coins out onto the smith's anvil. The smith set to work at once and soon handed you a splendid suit of golden armour."_w, ""_w, ""_w},
          "You jingled the purse. The gold will come in handy yet, but you will get nothing for it here."_w},
    // 112: the tweezers: the thorn in the wolf's paw
    {112, "Small metal tweezers with fine points. Just the thing for delicate work."_w,
          ""_w,
          {"With the tweezers you carefully pulled the thorn out of the wolf's paw. He licked your hand gratefully, got up and set off after you, keeping his distance."_w, ""_w, ""_w},
          "There's nothing here for the tweezers to pull out or pick up."_w},
    // 113: the wounded wolf
    {113, "A big grey wolf lies on an old blanket, whimpering and licking a paw with a thorn sticking out of it."_w},
    // 114: the wolf's old blanket
    {114, "An old blanket full of holes and covered in wolf hair."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You shook the blanket and a cloud of wolf hair billowed out. You had better not sleep under it."_w},
    // 115: raw old meat (thrown to the rat as it is, it kills the hero; that rule has its own text)
    {115, "A piece of old raw meat. It already smells rather ripe, so you are certainly not going to eat it."_w,
          ""_w, {""_w, ""_w, ""_w},
          "The meat is old and stinks. It is no good for a good deed, only perhaps for some trick."_w},
    // 116: the poisoned meat: the end of the rats
    {116, "A piece of old meat soaked in poison. It stinks even more than before. You are certainly not eating this now."_w,
          ""_w,
          {"You threw the poisoned meat to the rat. More rats came running at the smell, gobbled it up and one after another soon dropped dead."_w, ""_w, ""_w},
          "There is nobody here to throw the poisoned meat to."_w},
    // 117: the town gate with the portcullis
    {117, "A stone gate with a sharp iron portcullis overhead. Carved on the arch: \"Only one with a good heart shall pass.\""_w},
    // 118: the gate of the warriors' town
    {118, "The old stone gate of the town of warriors. Guards once kept it; today only the wind and the dust."_w},
    // 119: the dry well
    {119, "An old stone well. When you drop a pebble in, no splash comes back. It is completely dry."_w},
    // 120: the monument, the uniform by it
    {120, "A white marble memorial to fallen warriors. The inscription is so weathered that you can't read it."_w,
          "A white marble memorial. At its foot you found the neatly folded uniform of some sergeant."_w},
    // 121: the short-sighted mage
    {121, "An old mage with a long beard bends over a thick book. His nose is almost between the pages, and still he can't read a thing."_w},
    // 122: the mage with his glasses on
    {122, "The old mage with glasses on his nose. At last he can see the letters, and he leafs contentedly through his book of spells."_w},
    // 123: the rubble in the mine
    {123, "A heap of stones and rubble blocks the mine passage. By hand you might clear it in a hundred years."_w},
    // 124: the dug rubble, the gold in it
    {124, "A dug-up heap of rubble. The pickaxe will get you no further: the passage is blocked for good."_w,
          "Dug-up rubble. Something flashed among the stones, and you pulled out a lump of pure gold."_w},
    // 125: the lump of gold: the smith's material
    {125, "A lump of pure gold as big as a fist. It is heavy and shines beautifully."_w,
          ""_w,
          {"You laid the gold before the smith. He weighed it in his hand and said he could forge fine armour from it. But you must pay for his work."_w, ""_w, ""_w},
          "Gold is beautiful, but it won't turn into anything useful on its own. It needs skilled hands."_w},
    // 126: the high shelf, the key on it
    {126, "A high shelf on the wall, covered in dust and cobwebs."_w,
          "A high shelf on the wall. Standing on tiptoe, you felt a brass key on it."_w},
    // 127: the brass key of the house in the forest
    {127, "A brass key with an ornate bow. It must belong to some proper door."_w,
          ""_w,
          {"You put the key in the lock and turned it. The lock clicked, and the door is unlocked. You left the key in the door."_w, ""_w, ""_w},
          "You tried the key, but it fits no lock here."_w},
    // 128: the snake
    {128, "A venomous snake basks on a stone. When you came closer, it hissed at you menacingly. Better leave it alone."_w},
    // 129: the old oak table
    {129, "An old oak table, rickety and eaten by woodworm."_w},
    // 130: the piece of mirror
    {130, "A little mirror, or really just a shard of a broken one. In it you see your grubby face and tousled hair."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You gazed into the little mirror. You saw nothing useful in it, only yourself."_w},
    // 131: the flat stone before the cave
    {131, "A big flat stone leaning against the rock. From behind it come the menacing growls and roars of some beast."_w},
    // 132: the stone rolled aside
    {132, "The flat stone has been rolled a little aside, and behind it gapes the dark mouth of a cave."_w},
    // 133: the stone back before the cave
    {133, "The flat stone has slid back and covers the mouth of the cave again. Behind it all is quiet now."_w},
    // 134: the rat
    {134, "A big fat rat with a bald tail. It bares its yellow teeth at you and isn't afraid of you at all."_w},
    // 135: the poisoned rats
    {135, "A little heap of dead rats lies on the ground. The poison has done its work."_w},
    // 136: the chest of gems: the king's gift
    {136, "A heavy iron-bound chest full to the brim with gems. You have never seen such a treasure in your life."_w,
          ""_w,
          {"You laid the chest of gems by the throne. The king cheered up, thanked you and gave you his blessing for the fight with the dragon."_w, ""_w, ""_w},
          "The chest is as heavy as lead. Such a treasure deserves someone truly noble."_w},
    // 137: the troll on the bridge
    {137, "A huge, hairy, smelly troll. He sits by the bridge clenching his fists and lets nobody across."_w},
    // 138: the troll, scratching
    {138, "The troll is scratching himself furiously all over. He is thinking of neither the bridge nor you."_w},
    // 139: the hot sulphur spring
    {139, "A hot spring giving off steam that stinks of sulphur. The water in it is oddly greenish."_w},
    // 140: the hot spring, just drawn from
    {140, "The hot spring stinking of sulphur that you drew water from. Steam rises from it."_w},
    // 141: the cup of sulphur water: the sick man's cure
    {141, "A cup full of hot spring water. It stinks of sulphur fit to turn your stomach."_w,
          ""_w,
          {"You handed the sick man the cup. He drank it to the bottom, and at once the colour came back to his cheeks. Gratefully he gave you his cross."_w, ""_w, ""_w},
          "You poured the water out on the ground."_w},
    // 142: the tree root
    {142, "A thick root that comes out of the ground and stretches right to the edge of the chasm."_w},
    // 143: the cut-off root
    {143, "A chopped-off bit of root: dry, hard and good for nothing."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You can do nothing here with a chopped-off root."_w},
    // 144: the locked house in the forest
    {144, "A fine wooden house with a locked door. Over the entrance hangs a sign painted with a pointed tooth."_w},
    // 145: the house, unlocked
    {145, "A fine wooden house with a sign of a pointed tooth over the entrance. The door is now unlocked."_w},
    // 146: the red carpet
    {146, "A red carpet without a speck on it. It runs from the door to the cellar stairs."_w},
    // 147: the polished furniture
    {147, "Polished furniture without a grain of dust. As if someone cleaned here every night."_w},
    // 148: the sick man's cross, to be blessed
    {148, "A wooden cross on a leather cord. The man you cured gave it to you."_w,
          ""_w,
          {"You dipped the cross in the holy water. Now it is blessed and will protect you from evil."_w, ""_w, ""_w},
          "You kissed the cross. So far it is just ordinary wood: it needs some blessing."_w},
    // 149: the holy water
    {149, "Holy water in a stone font by the church door."_w},
    // 150: the holy water, just touched
    {150, "Holy water in the stone font where you blessed the cross."_w},
    // 151: the blessed cross
    {151, "The blessed cross. It seems to glow faintly, and with it you feel safer at once."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You raised the blessed cross, but there is no evil here for it to drive away."_w},
    // 152: the candlestick
    {152, "A heavy silver candlestick with three candles that have almost burnt down."_w},
    // 153: the diamond sword (against the dragon its own rule decides)
    {153, "A magnificent sword with a blade of diamond. It is as light as a feather and cleaves even stone."_w,
          ""_w, {""_w, ""_w, ""_w},
          "You swung the sword and the air whistled. But there is nobody here to fight."_w},
    // 154: the sick man
    {154, "A sick man sits on a bench before his cottage. He is pale, coughing and barely clinging to life."_w},
    // 155: the sick man, cured
    {155, "The cured man sits before his cottage, smiling, his cheeks rosy again."_w},
    // 156: the altar
    {156, "An altar covered with white lace. On it stand a golden chalice and two burning candles."_w},
    // 157: the inn, the spade at its back
    {157, "A closed inn with a black flag over the door. The shutters are boarded up and all is quiet inside."_w,
          "A closed inn with a black flag. When you walked round it, you found a spade leaning against the back wall."_w},
    // 158: the lime trees on the square
    {158, "Four old lime trees in the middle of the square. It is pleasantly cool in their shade."_w},
    // 159: the silver coins: the shoemaker's shoes
    {159, "A few silver coins from the jeweller. It isn't much, but it might do for something small."_w,
          ""_w,
          {"You paid the cobbler the silver coins. He bowed with pleasure and gave you a pair of shoes. They are a bit dusty, but otherwise fine."_w, ""_w, ""_w},
          "You counted the coins again, but there's nothing to buy with them here."_w},
    // 160: the shoemaker
    {160, "A poor old cobbler sits before his house selling shoes. Beside him stands a pair of dusty ones."_w},
    // 161: the shoemaker, paid
    {161, "The old cobbler is happily counting his silver coins. At last things are looking up for him."_w},
    // 162: the smith
    {162, "A brawny smith in a leather apron hammers red-hot iron till the sparks fly."_w},
    // 163: the smith with the gold, waiting for his pay
    {163, "The smith is looking over the gold you brought him, waiting for you to pay for his work."_w},
    // 164: the smith, the armour made
    {164, "The smith wipes the sweat from his brow and eyes his handiwork with satisfaction."_w},
    // 165: the forge
    {165, "The smith's forge, with coal glowing in it. It gives off such heat that you can't even get near."_w},
    // 166: the fountain in the park
    {166, "A stone fountain in the middle of the park. No water has run in it for ages; only fallen leaves lie at the bottom."_w},
    // 167: the jeweller
    {167, "A scowling jeweller stands in the doorway, eyeing you suspiciously."_w},
    // 168: the jeweller, the gem bought
    {168, "The jeweller rubs his hands and smiles slyly. It seems he has made a good deal."_w},
    // 169: the castle guard
    {169, "A guard in shining armour with a halberd. He looks everyone up and down from head to toe."_w},
    // 170: the royal tailor
    {170, "The royal tailor with a tape measure round his neck and a needle in his lapel. He offers you new clothes at once."_w},
    // 171: the tailor with the pearl
    {171, "The tailor holds the pearl up to the light with satisfaction, humming to himself."_w},
    // 172: the tailor's dummy
    {172, "A tailor's dummy in a white wedding dress. It must be for the princess, when she marries."_w},
    // 173: the king, sad
    {173, "Old King Dobroděj sits sadly on his throne. His crown has slipped over his brow, and he doesn't even straighten it."_w},
    // 174: the king, hopeful
    {174, "King Dobroděj is looking over the gems from the chest, and hope has dawned in his eyes."_w},
    // 175: the dragon
    {175, "The huge dragon Flusavec, with scales as hard as iron. Flames shoot from its jaws and its eyes glow."_w},
    // 176: the dragon (a second record)
    {176, "The dragon Flusavec, huge and terrible. Smoke rises from its nostrils and its claws dig into the rock."_w},
    {0},
};
