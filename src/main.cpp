// The program's entry point.
#include "app/korvelna_main.h"

int main(int argc, char** argv) { return app::KorvelnaMain(argc, argv); }
