// The slot lists of the world: what is carried, what lies where, putting in and closing up after a removal.
#include <algorithm>

#include "rovadedu.h"

bool nese(int vec)
{
    const int sloty = std::clamp(poc_predm, 0, static_cast<int32_t>(predmety.size()));
    return std::find(predmety.begin(), predmety.begin() + sloty, vec) != predmety.begin() + sloty;
}

bool lezi(int misto, int vec)
{
    const auto& v = pozice[misto].veci;
    return std::find(v.begin(), v.end(), vec) != v.end();
}

void zavri_mezery(std::span<int32_t> sloty)
{
    for (size_t i = 0; i + 1 < sloty.size(); ++i)
        if (sloty[i] == 0) {
            sloty[i] = sloty[i + 1];
            sloty[i + 1] = 0;
        }
}

bool vloz(std::span<int32_t> sloty, int32_t vec)
{
    const auto volny = std::find(sloty.begin(), sloty.end(), 0);
    if (volny == sloty.end()) return false;
    *volny = vec;
    return true;
}

std::span<int32_t> ruce() { return {predmety.data(), static_cast<size_t>(std::clamp(poc_predm, 0, 10))}; }
