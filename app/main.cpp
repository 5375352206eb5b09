// Entry point of the game executable.
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return App::GameApp::Main(argc, argv);
}
