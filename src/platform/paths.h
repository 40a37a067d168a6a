// Where the game's files are: data.dat and the modules, the save, and the window's settings.
// A working folder that holds data.dat is a complete, portable game with its save beside it;
// otherwise the game reads its installed data folder and keeps the save in the player's own folder.
#pragma once

#include <string>

// Looks once, at start-up, for the folder that holds data.dat; neither place having it leaves the
// working folder, whose missing file the start-up then reports.
void find_game_files();
// From now on save.ulo is kept in the working folder wherever the data lies: for the replay, which
// must never touch a player's own save.
void keep_save_in_working_folder();
// The path to open for one of the game's files (data.dat, intro.mod, ...).
std::string data_path(const std::string& name);
// save.ulo: beside the data of a portable game, else in the player's data folder, which is made
// when make_folder says it is about to be written.
std::string save_path(bool make_folder);
// autosave.ulo, the game in progress kept by the game itself: in the same folder as save.ulo.
std::string kept_game_path(bool make_folder);
// The file that keeps the window's size and place between runs; empty when there is nowhere to keep it.
std::string window_settings_path(bool make_folder);

// settings.ini, the player's settings, beside window.ini; empty when there is nowhere to keep it.
std::string settings_path(bool make_folder);

// Each system's own answers, in src/platform/posix, windows or web (the build compiles one of them):
// the installed data folder beside the program (empty when it is not known), the per-user folders as
// the system names them (empty when it names none), and the folder for save.ulo of a game whose data
// lies in data_folder (empty, in both: the working folder).
std::string installed_data_folder();
std::string user_data_folder();
std::string user_config_folder();
std::string save_folder(const std::string& data_folder);
// Where the recorded sessions go.
std::string user_state_folder();
// A save offered from elsewhere for the save slot (a browser's page puts the file the player uploads
// there); empty where nothing can offer one.
std::string offered_save_path();
