// gruffwhisk-sim: runs the game headless and reports what happened (see --help).
#include <iostream>
#include <string_view>
#include <vector>

#include "app/SimCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return app::RunSimCommand(args, std::cout, std::cerr);
}
