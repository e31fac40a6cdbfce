/*
 * Passes the command line to runGame and makes its result the exit status.
 */
#include "shell/game_application.h"

int main(int argc, char* argv[])
{
    return kelvoro::runGame(argc, argv);
}
