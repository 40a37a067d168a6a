// Runs the whole program headless under a script; the status kralovanka-replay exits with:
// 0 the script ran to its end and every expectation held, 1 an expectation failed, 2 a script
// that cannot be read.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int prehraj(const std::string& skript, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
