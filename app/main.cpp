#include "app/forms/ZolvaMain.h"

int main(int argc, char *argv[])
{
    return ZolvaMain(argc, argv);
}
