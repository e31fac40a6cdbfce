/*
 * Passes the command line to OwlMain, whose result becomes the exit status.
 */
#include "app/test_app.h"

int main(int argc, char* argv[])
{
    return kelvoro::OwlMain(argc, argv);
}
