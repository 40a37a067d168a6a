// The English descriptions, hints and talk of locations 41-80: the same entries, fields and
// empty texts as the Czech list.
#pragma once

#include "world/texts.h"

inline constexpr TextyMista texty_mist_41_80_en[] = {
    // 41: the robbers' clearing beyond the thorns
    {41, "Beyond the thorns you have come upon a small clearing. Trampled grass and scattered bones tell you that robbers used to meet here. Luckily there is nobody about now."_w,
     {"Better not stay here long. When the robbers find out you're alone, they'll surely be back."_w, ""_w}},
    // 42: the stone gate in the dry land
    {42, "You stand before a mighty stone gate. The land around is parched, hot air shimmers over the stones and there isn't a blade of grass. Beyond the gate you glimpse an old well."_w,
     {"Only one whose heart is honest and good may pass through this gate."_w, ""_w}},
    // 43: the square of the abandoned town, with the well
    {43, "You are in the little square of a long-deserted town. Little but ruins is left of the houses around, weeds grow through the paving and an old well stands in the middle. Not a living soul anywhere."_w},
    // 44: the marble monument under the great wall
    {44, "You are in the shadow of a mighty town wall. A memorial of white marble stands here, the only thing for miles around that time hasn't quite destroyed."_w},
    // 45: the rock carved into a god
    {45, "You have climbed a low hill. A huge boulder juts up here, roughly carved by someone into a statue of some god. The god looks stern, as if he didn't care for your visit at all."_w},
    // 46: the edge of the desert
    {46, "You stand at the edge of the desert. The firm, stony ground ends here, and beyond it only scorching, treacherous sand stretches to the horizon. It looks like a beach, only without the sea."_w,
     {"If you don't know the way, better not even set foot in the desert."_w, ""_w}},
    // 47: the oasis and the mage
    {47, "Following the map, you have reached a small oasis in the middle of the desert. In the shade of the palms an old mage sits bent over a thick book of spells."_w,
     {""_w, ""_w},
     {"The mage knows who you are and would gladly help you. But his eyes are so weak that he can't read a single letter of his book of spells any more."_w,
      "The mage smiles and says: \"The elixir is a mighty spell. It will help you where no one must see you. Good luck!\""_w}},
    // 48: before the gold mine
    {48, "You are at an old gold mine. Here and there gold dust still glitters on the ground, but the miners left long ago. The dark mouth of the shaft gapes before you."_w,
     {"A strange smell drifts out of the mine, one that makes your head spin."_w, ""_w}},
    // 49: inside the mine, full of gas
    {49, "You are in a shallow mine. The air is full of poisonous gas, and but for the mask you would be taking a very long nap by now. Above you a hole in the roof lets in a little light."_w},
    // 50: the stone house
    {50, "You are in a low stone house. Someone well-off lived here once, but of his riches only bare walls are left and a few things nobody could be bothered to carry off."_w},
    // 51: the straw hut
    {51, "You are in a wretched straw hut. Everything is mouldering, and the sky shows through the holes in the reed roof. Whoever lived here wasn't exactly on a bed of roses."_w},
    // 52: the rise by the rock, before the cave
    {52, "You stand on a small rise by a rock. From here you can see that only two houses of the whole town are still standing. Everything else lies in ruins."_w,
     {"What if something is hidden behind that stone?"_w,
      "Before you crawl into the cave, make sure you have everything you'll need in there."_w}},
    // 53: the edge of the cave, closed behind the hero
    {53, "You are at the edge of a cave. The stone you rolled away has rolled back behind you and blocked your way out. It is dim and damp all around."_w,
     {"I'm curious to see how you'll manage here."_w, ""_w}},
    // 54: the rat's niche, a passage east and west
    {54, "You have walked into a stone niche. Only up close do you see that it isn't really a niche at all, but a passage running east and west."_w,
     {"That rat is surely not alone. Watch out for it, and don't leave until you're rid of it!"_w, ""_w}},
    // 55: the junction of three passages
    {55, "You stand where the cave branches into three passages. A strange smell drifts from the south passage, and it is pitch dark in there."_w},
    // 56: the cold dead end in the north
    {56, "You have reached the coldest part of the cave. The chill gets right into your bones, and you can go no further: the passage ends here."_w,
     {"It is dim and cold here. Don't wander about for nothing."_w, ""_w}},
    // 57: the dry passage sloping south
    {57, "Here the cave is drier than elsewhere, and without a torch you couldn't see a step ahead. A faint smell of gas hangs in the air, and the passage slopes down to the south."_w,
     {"What can that smell mean, I wonder?"_w, ""_w}},
    // 58: the drop into the mine (the hero lands at 49)
    {58, "Here the passage drops steeply and vanishes somewhere deep below you in the dark."_w},
    // 59: the troll's end of the bridge
    {59, "You stand on a rock ledge above a deep chasm. A rickety bridge of ropes and planks crosses it. By the bridge it stinks like a bear's den."_w,
     {"Something to keep the troll busy might help."_w, ""_w}},
    // 60: the forest end of the bridge
    {60, "You are at the other end of the bridge, on the forest side of the chasm. The rock here is wet and as slippery as soap."_w},
    // 61: the wild forest with the hot spring
    {61, "You are in a dense, neglected forest. Animal screeches, rustling and the snapping of branches come from all sides. Between the trees to the east you glimpse a house."_w,
     {"That spring isn't just ordinary water."_w, ""_w}},
    // 62: the forest edge at the chasm
    {62, "The forest suddenly ends here at the edge of a long, deep chasm. The far side is so distant that you couldn't jump it even with a good run-up."_w},
    // 63: before the lonely house
    {63, "You stand before a fine wooden house in the middle of the forest. It looks well kept, and yet a strange loneliness and sadness breathe from it."_w,
     {"This is no ordinary house. Be careful!"_w, ""_w}},
    // 64: the hall of the house
    {64, "You are in the main room on the ground floor of the house. Everything is clean and tidy, but an inhuman chill comes at you from somewhere. By the cellar stairs a door leads to the next room."_w,
     {"Something dangerous lurks in that room by the stairs."_w, ""_w}},
    // 65: the vampire's room
    {65, "You are in a small, tidy room. As soon as you crossed the threshold, the blessed cross blazed with light, and the vampire lurking here fled shrieking from its glow."_w},
    // 66: the edge of the royal town, the sick man
    {66, "You are at the edge of the royal town, before a low cottage. On the bench by its door sits a man everyone here knows as the sick man."_w,
     {""_w, ""_w},
     {"The sick man only moans about how terribly ill he feels."_w,
      "The man smiled at you, blessed you and wished you the best of luck."_w}},
    // 67: the green with the inn and the church
    {67, "You are on the village green at the edge of the town. An empty lawn spreads in the middle, with an inn on one side and a church on the other."_w,
     {"The town is in mourning, and the priest now lets only clergy into the church."_w, ""_w}},
    // 68: inside the church
    {68, "You are inside the church. Paintings adorn the walls, stained glass lets in many-coloured light and the altar stands at the front. A reverent silence reigns."_w,
     {""_w, ""_w},
     {"Shh! One doesn't talk in church."_w, ""_w}},
    // 69: before the closed inn
    {69, "You stand before the inn. It is closed, and a black flag hangs over the door."_w,
     {"It is locked, and nobody answers your knock. How about walking round the inn?"_w, ""_w}},
    // 70: the suburb by the smith and the shoemaker
    {70, "You are in the suburb. Before you stand the houses of the smith and the cobbler, and people hurry past who couldn't care less who you are."_w,
     {""_w, ""_w},
     {"The passers-by mind their own business and don't listen to you at all."_w, ""_w}},
    // 71: the square with the lime trees
    {71, "You are on the square. Four spreading lime trees grow in the middle, and the houses of rich burghers stand around."_w,
     {"The people are sad and waiting for someone to save the kingdom."_w, ""_w},
     {"You tried to strike up a conversation, but nobody wanted to talk to you."_w, ""_w}},
    // 72: before the shoemaker's house
    {72, "You stand before the old cobbler's house. You can see he isn't doing too well. He has shoes on show on his doorstep and waits to see whether anyone will buy some."_w,
     {"Wouldn't you like some shoes? They'd surely come in handy."_w,
      "You've bought shoes already. You need no more."_w},
     {"The cobbler offers you some fine shoes, and very cheap, he says."_w,
      "The cobbler thanks you for buying the shoes from him."_w}},
    // 73: the smithy
    {73, "You are in the smithy. It is stiflingly hot, and all around hang skilfully forged wares that nobody else could make. The air smells of smoke and red-hot iron."_w,
     {"The smith can forge almost anything."_w, ""_w},
     {"The smith says: \"Bring me the right material, pay me, and I'll forge you the toughest armour there is.\""_w,
      "The smith says: \"If you need anything else, come back. May the armour serve you well!\""_w}},
    // 74: the empty park
    {74, "You are in the town park. Nobody sits on the benches, and even the pigeons seem to have left for somewhere better."_w},
    // 75: before the jeweller's house
    {75, "You stand before the jeweller's house. The windows are barred, and someone watches you from the door as if he wouldn't trust you as far as he could throw you."_w,
     {"The jeweller is a notorious usurer, but you can't do without him."_w,
      "The jeweller is a usurer known far and wide. You have a feeling he has fleeced you nicely."_w},
     {"The jeweller hardly listens to you and only mutters something into his beard."_w, ""_w}},
    // 76: before the royal castle, the guard
    {76, "You stand before the royal castle. Only the brave who wish to fight the dragon may enter, and only those who look nobly born at that. A strict guard sees to it."_w,
     {"They will let you into the castle only in clothes and shoes that even a prince wouldn't be ashamed of."_w, ""_w},
     {"The guard doesn't answer. He has strict orders to speak to nobody."_w, ""_w}},
    // 77: the royal tailor's house
    {77, "You are in the luxurious house of the royal tailor. Costly fabrics lie spread out all around: velvet, silk and brocade."_w,
     {"You needn't pay the tailor only in money. He likes other valuables too."_w, ""_w},
     {"The tailor offers to make you new clothes."_w,
      "The tailor thanks you and says your new clothes will suit you very well."_w}},
    // 78: the throne hall
    {78, "You are in the throne hall. The throne stands on a raised dais with two counsellors beside it, and a double guard keeps the door."_w,
     {"You may not go after the dragon without the king's blessing. And you must earn that with a royal gift."_w,
      "Make sure you have everything you need for the dragon. There will be no way back."_w},
     {"The king doesn't quite believe that you could overcome the dragon."_w,
      "The king rejoices that his kingdom has such brave people, and promises you a royal reward for the dragon."_w}},
    // 79: the foot of the dragon's mountain
    {79, "You are at the foot of the dragon's mountain, where a brook runs down from the miraculous healing spring. The dragon waits at the top, so this is your last chance to prepare properly for the fight."_w,
     {"You won't climb this mountain alone."_w, ""_w}},
    // 80: the dragon's summit
    {80, "Zlatohřívák has carried you all the way to the summit. You had barely jumped down when the dragon rushed at you, already breathing fire."_w,
     {"Don't hesitate: attack!"_w, ""_w},
     {"There is no talking to the dragon. All it can do is breathe fire."_w, ""_w}},
    {0},
};
