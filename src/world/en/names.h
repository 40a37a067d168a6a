// The English labels of the Go list (one a location) and the item names, indexed by number like the
// Czech tables. A name reads right after "You took", in "Here you see" and alone as a popup row.
#pragma once

#include <array>

#include "rovadedu.h"

namespace en {

// Location 0 is never entered; its label stays empty as in the Czech table.
inline constexpr std::array<Text, pocet_pozic> nazvy_mist = {{
    ""_w,  // 0
    "To the main room"_w,  // 1
    "To your parents' bedroom"_w,  // 2
    "To the cottage door"_w,  // 3
    "Behind the cottage"_w,  // 4
    "To the cowshed"_w,  // 5
    "To the meadow behind the cottage"_w,  // 6
    "To Father in the wood"_w,  // 7
    "To the crossroads"_w,  // 8
    "To the edge of the gorge"_w,  // 9
    "To the edge of the gorge"_w,  // 10
    "To the lake landing"_w,  // 11
    "To the lake landing"_w,  // 12
    "Into the rocks"_w,  // 13
    "Into the dark forest"_w,  // 14
    "To the witch's house"_w,  // 15
    "Into the witch's house"_w,  // 16
    "To the beach"_w,  // 17
    "Follow the stench"_w,  // 18
    "To the cliff"_w,  // 19
    "To the fisherman's hut"_w,  // 20
    "Into the fisherman's hut"_w,  // 21
    "To the forest glade"_w,  // 22
    "To the spring"_w,  // 23
    "To the edge of the forest"_w,  // 24
    "To the hunter's cabin"_w,  // 25
    "To the meadow"_w,  // 26
    "To the field"_w,  // 27
    "To the pond"_w,  // 28
    "To the brook"_w,  // 29
    "To the farmhouse"_w,  // 30
    "To the mill"_w,  // 31
    "To the log cabin"_w,  // 32
    "Up the hill"_w,  // 33
    "Into the valley"_w,  // 34
    "Up the Devil's Height"_w,  // 35
    "To the gate"_w,  // 36
    "Into the courtyard"_w,  // 37
    "Into the building"_w,  // 38
    "Into the tower"_w,  // 39
    "To the plateau"_w,  // 40
    "East"_w,  // 41
    "To the gate"_w,  // 42
    "To the well"_w,  // 43
    "To the memorial"_w,  // 44
    "To the rock"_w,  // 45
    "To the edge of the desert"_w,  // 46
    "Into the desert"_w,  // 47
    "To the mine"_w,  // 48
    "Into the mine"_w,  // 49
    "Into the stone house"_w,  // 50
    "Into the straw hut"_w,  // 51
    "Up the rise"_w,  // 52
    "To the edge of the cave"_w,  // 53
    "Into the niche"_w,  // 54
    "To the junction"_w,  // 55
    "North"_w,  // 56
    "South"_w,  // 57
    "South"_w,  // 58
    "To the bridge"_w,  // 59
    "To the bridge"_w,  // 60
    "Into the forest"_w,  // 61
    "To the edge of the chasm"_w,  // 62
    "To the house"_w,  // 63
    "Into the main room"_w,  // 64
    "Into the room"_w,  // 65
    "To the edge of the town"_w,  // 66
    "To the village green"_w,  // 67
    "Into the church"_w,  // 68
    "To the inn"_w,  // 69
    "To the suburb"_w,  // 70
    "To the square"_w,  // 71
    "To the cobbler"_w,  // 72
    "To the smith"_w,  // 73
    "Into the park"_w,  // 74
    "To the jeweller"_w,  // 75
    "To the castle"_w,  // 76
    "To the tailor"_w,  // 77
    "Into the castle"_w,  // 78
    "After the dragon"_w,  // 79
    "After the dragon"_w,  // 80
}};

// Item 0 is the placeholder no slot ever shows.
inline constexpr std::array<Text, pocet_veci> nazvy_veci = {{
    "the blade"_w,  // 0
    "the knife"_w,  // 1
    "the table"_w,  // 2
    "the stove"_w,  // 3
    "the poker"_w,  // 4
    "the paper"_w,  // 5
    "the chairs"_w,  // 6
    "your mother"_w,  // 7
    "the cabinet"_w,  // 8
    "the photos"_w,  // 9
    "the bed"_w,  // 10
    "the mirror"_w,  // 11
    "the lipstick"_w,  // 12
    "the bench"_w,  // 13
    "the brush"_w,  // 14
    "the axe"_w,  // 15
    "the boots"_w,  // 16
    "the clogs"_w,  // 17
    "the shoes"_w,  // 18
    "the shoes"_w,  // 19
    "the rags"_w,  // 20
    "the uniform"_w,  // 21
    "the cassock"_w,  // 22
    "the armour"_w,  // 23
    "the clothes"_w,  // 24
    "the backpack"_w,  // 25
    "the comb"_w,  // 26
    "the kennel"_w,  // 27
    "Gor"_w,  // 28
    "the flea"_w,  // 29
    "the cow"_w,  // 30
    "the hay"_w,  // 31
    "the matches"_w,  // 32
    "the straw"_w,  // 33
    "the outhouse"_w,  // 34
    "the loo roll"_w,  // 35
    "the flowers"_w,  // 36
    "the buns"_w,  // 37
    "the axe"_w,  // 38
    "the trees"_w,  // 39
    "your father"_w,  // 40
    "the tramp"_w,  // 41
    "the tramp"_w,  // 42
    "the bottle"_w,  // 43
    "the tall tree"_w,  // 44
    "the fallen tree"_w,  // 45
    "the cat"_w,  // 46
    "the roast"_w,  // 47
    "the ferryman"_w,  // 48
    "the boat"_w,  // 49
    "the sticks"_w,  // 50
    "the fireplace"_w,  // 51
    "the fireplace"_w,  // 52
    "the fungi"_w,  // 53
    "the twig"_w,  // 54
    "the figurine"_w,  // 55
    "the garden"_w,  // 56
    "the fence"_w,  // 57
    "the witch"_w,  // 58
    "the witch"_w,  // 59
    "the mask"_w,  // 60
    "the lake"_w,  // 61
    "the lake"_w,  // 62
    "the oyster"_w,  // 63
    "the pearl"_w,  // 64
    "the net"_w,  // 65
    "the rag"_w,  // 66
    "the cloak"_w,  // 67
    "the rod"_w,  // 68
    "the wayfarer"_w,  // 69
    "the wayfarer"_w,  // 70
    "the glasses"_w,  // 71
    "the branch"_w,  // 72
    "the branch"_w,  // 73
    "the pole"_w,  // 74
    "the cup"_w,  // 75
    "the spring"_w,  // 76
    "the spring"_w,  // 77
    "the cup"_w,  // 78
    "the fireplace"_w,  // 79
    "the fire"_w,  // 80
    "the doormat"_w,  // 81
    "the compost"_w,  // 82
    "the worm"_w,  // 83
    "the rod"_w,  // 84
    "the pond"_w,  // 85
    "the carp"_w,  // 86
    "the girl"_w,  // 87
    "the chain"_w,  // 88
    "the farmer"_w,  // 89
    "the stone"_w,  // 90
    "the map"_w,  // 91
    "the miller"_w,  // 92
    "the hermit"_w,  // 93
    "the poison"_w,  // 94
    "the stone"_w,  // 95
    "the gem"_w,  // 96
    "the pickaxe"_w,  // 97
    "the devil"_w,  // 98
    "the devil"_w,  // 99
    "the elixir"_w,  // 100
    "the gate"_w,  // 101
    "the gate"_w,  // 102
    "the hay"_w,  // 103
    "Zlatohřívák"_w,  // 104
    "the dust"_w,  // 105
    "the dirt"_w,  // 106
    "the torch"_w,  // 107
    "the torch"_w,  // 108
    "the spade"_w,  // 109
    "the grass"_w,  // 110
    "the purse"_w,  // 111
    "the tweezers"_w,  // 112
    "the wolf"_w,  // 113
    "the blanket"_w,  // 114
    "the meat"_w,  // 115
    "the meat"_w,  // 116
    "the gate"_w,  // 117
    "the gate"_w,  // 118
    "the well"_w,  // 119
    "the memorial"_w,  // 120
    "the mage"_w,  // 121
    "the mage"_w,  // 122
    "the rubble"_w,  // 123
    "the rubble"_w,  // 124
    "the gold"_w,  // 125
    "the shelf"_w,  // 126
    "the key"_w,  // 127
    "the snake"_w,  // 128
    "the table"_w,  // 129
    "the shard"_w,  // 130
    "the stone"_w,  // 131
    "the stone"_w,  // 132
    "the stone"_w,  // 133
    "the rat"_w,  // 134
    "the rats"_w,  // 135
    "the chest"_w,  // 136
    "the troll"_w,  // 137
    "the troll"_w,  // 138
    "the spring"_w,  // 139
    "the spring"_w,  // 140
    "the cup"_w,  // 141
    "the root"_w,  // 142
    "the root"_w,  // 143
    "the house"_w,  // 144
    "the house"_w,  // 145
    "the carpet"_w,  // 146
    "the furniture"_w,  // 147
    "the cross"_w,  // 148
    "the holy water"_w,  // 149
    "the holy water"_w,  // 150
    "the cross"_w,  // 151
    "the candles"_w,  // 152
    "the sword"_w,  // 153
    "the sick man"_w,  // 154
    "the man"_w,  // 155
    "the altar"_w,  // 156
    "the inn"_w,  // 157
    "the lime trees"_w,  // 158
    "the coins"_w,  // 159
    "the cobbler"_w,  // 160
    "the cobbler"_w,  // 161
    "the smith"_w,  // 162
    "the smith"_w,  // 163
    "the smith"_w,  // 164
    "the forge"_w,  // 165
    "the fountain"_w,  // 166
    "the jeweller"_w,  // 167
    "the jeweller"_w,  // 168
    "the guard"_w,  // 169
    "the tailor"_w,  // 170
    "the tailor"_w,  // 171
    "the dummy"_w,  // 172
    "the king"_w,  // 173
    "the king"_w,  // 174
    "the dragon"_w,  // 175
    "the dragon"_w,  // 176
}};

}  // namespace en
