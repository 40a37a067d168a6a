// The player's own folders as the environment names them: an absolute XDG variable wins, a relative
// one is ignored for the home folder's default, and with neither there is no such folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "platform/paths.h"

namespace {
void set(const char* name, const std::optional<std::string>& value)
{
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}
}  // namespace

TEST(Paths, PlayerFoldersFollowTheXdgVariablesAndTheHomeFolder)
{
    struct Case {
        std::optional<std::string> xdg, home;
        std::string folder;
    };
    const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (auto [variable, under_home, folder_of] :
         {std::tuple{"XDG_DATA_HOME", ".local/share", &user_data_folder}, {"XDG_CONFIG_HOME", ".config", &user_config_folder},
          {"XDG_STATE_HOME", ".local/state", &user_state_folder}}) {
        for (const Case& c : {Case{"/x/data", "/home/p", "/x/data/kralovanka"},
                              Case{std::nullopt, "/home/p", "/home/p/" + std::string(under_home) + "/kralovanka"},
                              Case{"", "/home/p", "/home/p/" + std::string(under_home) + "/kralovanka"},
                              Case{"relative/data", "/home/p", "/home/p/" + std::string(under_home) + "/kralovanka"},
                              Case{std::nullopt, std::nullopt, ""}, Case{std::nullopt, "not/absolute", ""}}) {
            set(variable, c.xdg);
            set("HOME", c.home);
            EXPECT_EQ(folder_of(), c.folder) << variable << "=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
        }
        unsetenv(variable);
    }
    setenv("HOME", saved_home.c_str(), 1);
}
