#include "ui/ZolvaMain.h"

int main(int argc, char *argv[])
{
    return ZolvaMain(argc, argv);
}
