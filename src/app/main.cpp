#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"DigVault: mine coins in your room"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
