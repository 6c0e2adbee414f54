// gruffwhisk: the game in a window, the mouse as the finger (see --help).
#include <iostream>
#include <string_view>
#include <vector>

#include "app/desktop/GameCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return app::RunGameCommand(args, std::cout, std::cerr);
}
