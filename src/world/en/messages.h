// The English fixed messages, each named as its Czech one, in the order of their block. The name
// messages keep the Czech form: a prefix ending in a blank, then room for the name.
#pragma once

#include "rovadedu.h"

namespace en {

// ---- The location panel and the verbs --------------------------------------------------------------

// Both are appended straight after the description's last sentence, hence the leading blank.
inline constexpr Text neni_nic = " Otherwise nothing here catches your eye."_w;
// The blank at the end matters as much as the one in front: it keeps the first item's name apart
// from "see".
inline constexpr Text vidis_tu = " Here you see "_w;
// Joins the last two names of the item sentence, where the Czech has " a ".
inline constexpr Text spojka = " and "_w;
// nastav_jazyk pairs the editions by name. For a message n in KRALOVANKA_ZPRAVY its macro expands
// to n = anglicky ? en::n : cs::n, so a constant renamed here alone stops that function from
// compiling.
inline constexpr Text nejde_prozk = "You have nothing you could examine."_w;
// Code that must follow the player's language reads the plain name, which nastav_jazyk sets anew
// at each change. The en:: name is English whatever the language is.
inline constexpr Text nejde_vzit = "There is nothing here you could take."_w;
// Refuses because of the load already carried, where nejde_vzit refuses because nothing is there.
// The wording has to keep the two apart, since only this one tells the player to put something
// down.
inline constexpr Text nemuz_vzit = "You are carrying too much already. If you really want to take something, you must put something down."_w;
inline constexpr Text neni_misto = "There is no room left here to put anything down."_w;
inline constexpr Text nic_nemas = "You have nothing you could put down"_w;  // without a full stop, as the Czech
// The run of blanks is part of the message, so an editor that trims or collapses it takes away the
// name's room. The wording with its own blank is 14 characters here and 18 in poloz, so the place
// where the name starts has to come from the text and cannot be one fixed number.
inline constexpr Text vezmi = "O.K. You took                 "_w;
inline constexpr Text poloz = "O.K. You put down                 "_w;
// The name ends the sentence, so there is no question mark or full stop after the blanks. The
// wording before them is 54 characters long, counting the blank after "up".
inline constexpr Text nevezmes = "Are you mad? I'd love to know how you mean to pick up             "_w;
inline constexpr Text neumim_pomoc1 = "I don't know how I could help you here just now. Try thinking for yourself!"_w;
// Says the same as neumim_pomoc1 in other words. Each must make sense alone, without the other
// having been read.
inline constexpr Text neumim_pomoc2 = "Forget it. You'll get no help from me now."_w;
inline constexpr Text nejde_mluvit1 = "Quite the chatterbox, aren't you? But there is nobody here to listen."_w;
// Like the two help refusals, this and nejde_mluvit1 are two wordings of one answer, each complete
// in itself.
inline constexpr Text nejde_mluvit2 = "You talk and talk, and I can't think why. There is nobody here to listen to you!"_w;
inline constexpr Text nejde_pouzit = "I fail to see how you can want to use something when you are carrying nothing!"_w;

// ---- Deaths and refusals of the moves and uses, and the fight with the dragon -------------------------

inline constexpr Text nepreskoc =
    "You took a run-up and tried to jump the gorge. But the other side was too far away: you fell "
    "short, and nobody could survive a fall that deep..."_w;
// The compiler joins the adjacent pieces into one literal, and the _w after the last piece applies
// to the whole. A piece that breaks between words must keep its closing blank: without it
// "bottomless" and "depths" would be shown as one word.
inline constexpr Text noobuv =
    "You tried to cross the gorge on the fallen tree, but you slipped and fell into the bottomless "
    "depths. You couldn't survive the fall..."_w;
inline constexpr Text noplav =
    "You decided to swim across the lake. But the far shore was much further than it looked. "
    "Halfway across your strength gave out, the water closed over you and you drowned. Now you "
    "will never save the kingdom..."_w;
inline constexpr Text konec_cert =
    "You tried to go to the gate, but the devil on guard grabbed you and carried you off to hell. "
    "Now you will never save the kingdom..."_w;
// Several deaths happen at a gate and differ by the place: konec_cert stops the player before it,
// no_retiz kills under its arch, and here the giant waits behind it.
inline constexpr Text konec_obr =
    "You went through the gate into the castle. A giant lay in wait just behind it. He squeezed you "
    "in his palm like a toy and flung you into the chasm..."_w;
inline constexpr Text no_unif =
    "You tried to force your way through the thorny bushes, but the thorns tore your clothes and "
    "your skin. The wounds festered, and soon you died of blood poisoning..."_w;
inline constexpr Text no_retiz =
    "You set off for the gate, but as soon as you stepped under its arch, a sharp portcullis "
    "crashed down and ran you through. At least it was a quick death..."_w;
inline constexpr Text no_mapa =
    "You walked into the unknown desert. You wandered for a long time and never found the way back. "
    "You died of thirst and exhaustion."_w;
inline constexpr Text no_maska =
    "You went into the mine. The gas leaking there stupefied you at once. You fell unconscious and "
    "never woke up. Your life ended in the dark mine..."_w;
inline constexpr Text no_pes =
    "As soon as a bigger opening appeared in the cave, a monster ran out and tore you to pieces on the spot."_w;
// The same monster as in no_pes, but the player lives: the wolf's help must stay in the text, as
// it is the reason given for the other outcome.
inline constexpr Text yes_pes =
    "A terrible monster burst out of the cave at you. But at that very moment the wolf you once "
    "helped appeared. He flew at the monster, tore it to pieces and, his debt repaid, vanished again."_w;
inline constexpr Text no_jed =
    "You wanted to leave, but the rat went for your legs. In a moment more came running, and you "
    "couldn't get away from them..."_w;
// The rats kill here because they were fed, in no_jed because the player tried to leave. The two
// texts should stay distinct, so that the player can tell which act was fatal.
inline constexpr Text smrt_krysy =
    "You threw the meat to the rat. Its smell drew more rats. As soon as they had eaten it, they "
    "fell on you. There was no escape..."_w;
inline constexpr Text no_pochod =
    "It was pitch dark. You stepped into a deep pit and broke your leg. You never got out, and "
    "slowly died there, alone and forsaken..."_w;
inline constexpr Text trollmost = "You wanted to cross the bridge, but the troll blocked your way and would not let you pass."_w;
inline constexpr Text nokriz = "As soon as you entered this room, a vampire fell upon you. You couldn't fight him off!"_w;
// Turns the player back without harm, as trollmost, nokutna, nomovezamek and kralnodrak do. Their
// wording must leave the player alive, unlike the deaths around them.
inline constexpr Text dumzamceny = "You wanted to go in through the door, but it is locked!"_w;
inline constexpr Text nokutna =
    "You wanted to go into the church, but the priest noticed you and led you back out to the green."_w;
inline constexpr Text nomovezamek =
    "You wanted to walk past the guard into the castle, but he stopped you and said you may not go in."_w;
inline constexpr Text kralnodrak = "You can't go after the dragon without the king's leave!"_w;
inline constexpr Text nokun =
    "You set off up the mountain on foot. The path was steep, and when you were almost at the top, "
    "worn out, you slipped and fell into the abyss. Here your journey ends..."_w;
// The closing blank belongs to the text.
inline constexpr Text nobrneni =
    "You bravely flew at the dragon with the diamond sword in your hand. But you had nothing to "
    "shield you from its flames, and the fire burnt you up. You died a hero, but you didn't reach "
    "your goal. "_w;
// Opens almost as nobrneni does, with the diamond sword in hand; the golden armour makes the
// difference. It leaves the fight undecided, and sieg2 tells how it ends.
inline constexpr Text sieg1 =
    "You flew at the dragon with the diamond sword in your hand and fought like a true hero. The "
    "dragon breathed fire at you, but the golden armour kept you safe from its flames."_w;
// Neither the end of sieg1 nor the start of this text has a blank, so joining the two directly
// would run "flames." into "The".
inline constexpr Text sieg2 = "The dragon was strong, and the fight was long and hard, but in the end you won!"_w;

// ---- The victory screen's score: textend01, the count, then one of the two verdicts ------------------

inline constexpr Text textend01 = "You needed "_w;
// More than 800 actions.
inline constexpr Text textend02 =
    " actions to finish the game. Not bad, but if you try the game once more and think harder, you "
    "will see it goes even better next time! Just remember that there is more to life than games, "
    "and that even fun needs a rest now and then."_w;
// 800 actions or fewer.
inline constexpr Text textend03 =
    " actions to finish the game. That is a fine achievement and shows that you really think as you "
    "play. Congratulations, and may you do as well in real life as in computer games. Good luck, "
    "and goodbye!"_w;
inline constexpr Text Autor = "Author"_w;

// ---- Go list entries for the three crossings -------------------------------------------------------

inline constexpr Text movestrz = "Jump the gorge"_w;
inline constexpr Text movejezero = "Swim the lake"_w;
// Uses the same verb and noun as trollmost, so that the choice and the refusal are plainly about
// one bridge.
inline constexpr Text movemost = "Cross the bridge"_w;

// ---- The information screen and the end of the story -----------------------------------------------

inline constexpr Text info_text = "ABOUT THE GAME"_w;
// Text holds Windows-1250, which is why other code passes it through cp1250_to_utf8. Accented
// letters such as the í in Jaromír and the ě in Dobroděj have a place in that code page; a
// character without one cannot be used here.
inline constexpr Text info_popis =
    "You are Jaromír, the only son of a poor woodcutter who lives with his family in a lonely "
    "cottage at the edge of the forest. The whole kingdom used to be happy and full of laughter. Its "
    "happiness came from the miraculous water that welled up from the springs behind the royal "
    "castle and gave people health and joy. But one day the wicked dragon Flusavec flew in, settled "
    "right by the springs and has let nobody near them. Since then sorrow and sickness have spread "
    "through the land, people waste away and black flags fly over the castle. King Dobroděj has "
    "proclaimed far and wide that whoever rids the land of the dragon shall have half the kingdom "
    "and the hand of his only daughter, the beautiful Princess Jasněnka. Many knights have tried, "
    "but none came back. For you it is the one chance to escape poverty for good. So don't dither: "
    "take whatever may come in handy on the way, and set off to save the kingdom!"_w;
inline constexpr Text outro_nadpis = "CONGRATULATIONS!!!"_w;
// Takes up the promise made in info_popis, half the kingdom and the princess's hand, and the same
// names. A change to the reward or a spelling in one text has to be made in the other.
inline constexpr Text outro_text =
    "You have rid the land of the evil that plagued it for so long. As he promised, King Dobroděj "
    "gave you half the kingdom, the hand of his daughter Jasněnka and one of the miraculous springs "
    "besides. Its healing water brought joy back to all the people. After the king's death you ruled "
    "wisely and justly, and became a happy and respected man. Your dream came true, and people all "
    "over the land told tales of your heroic deeds for many years to come."_w;

}  // namespace en
