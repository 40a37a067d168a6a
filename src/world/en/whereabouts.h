// Where the hero stands, in a few English words, for the rows of Load's popup ("at the crossroads").
#pragma once

#include <array>

#include "rovadedu.h"

namespace en {

// clang-format off
inline constexpr std::array<Text, pocet_pozic> kde_stoji = {{
    ""_w,                            // placeholder, never entered
    "in the family cottage"_w,       // 1
    "in your parents' bedroom"_w,
    "before the family cottage"_w,
    "behind the family cottage"_w,
    "in the cowshed"_w,              // 5
    "in the back meadow"_w,
    "with Father in the wood"_w,
    "at the crossroads"_w,
    "at the edge of the gorge"_w,
    "at the far edge of the gorge"_w,  // 10
    "at the lake landing"_w,
    "on the far shore of the lake"_w,
    "among the rocks"_w,
    "in the dark forest"_w,
    "before the witch's house"_w,    // 15
    "in the witch's house"_w,
    "on the beach"_w,
    "at the end of the beach"_w,
    "by the cliff"_w,
    "before the fisherman's hut"_w,  // 20
    "in the fisherman's hut"_w,
    "in the forest glade"_w,
    "by the spring"_w,
    "at the edge of the forest"_w,
    "by the hunter's cabin"_w,       // 25
    "in the meadow"_w,
    "in the field"_w,
    "by the pond"_w,
    "by the brook"_w,
    "by the farmhouse"_w,            // 30
    "by the mill"_w,
    "by the log cabin"_w,
    "on the hill"_w,
    "in the valley"_w,
    "on the Devil's Height"_w,       // 35
    "at the castle gate"_w,
    "in the castle courtyard"_w,
    "in the building in the courtyard"_w,
    "in the tower"_w,
    "on the plateau"_w,              // 40
    "east of the plateau"_w,
    "at the town gate"_w,
    "by the well"_w,
    "by the memorial"_w,
    "by the rock"_w,                 // 45
    "at the edge of the desert"_w,
    "in the desert"_w,
    "before the mine"_w,
    "in the mine"_w,
    "in the stone house"_w,          // 50
    "in the straw hut"_w,
    "on the rise"_w,
    "at the edge of the cave"_w,
    "in the niche"_w,
    "at the junction in the cave"_w,   // 55
    "in the north of the cave"_w,
    "in the south of the cave"_w,
    "in the passage to the mine"_w,
    "by the bridge"_w,
    "beyond the bridge"_w,           // 60
    "in the forest beyond the bridge"_w,
    "at the edge of the chasm"_w,
    "before the lonely house"_w,
    "in the main room of the house"_w,
    "in the side room"_w,            // 65
    "at the edge of the town"_w,
    "on the village green"_w,
    "in the church"_w,
    "by the inn"_w,
    "in the suburb"_w,               // 70
    "in the square"_w,
    "at the cobbler's"_w,
    "at the smith's"_w,
    "in the park"_w,
    "at the jeweller's"_w,           // 75
    "before the castle"_w,
    "at the tailor's"_w,
    "in the castle"_w,
    "below the dragon's mountain"_w,
    "on the dragon's summit"_w,      // 80
}};
// clang-format on

}  // namespace en
