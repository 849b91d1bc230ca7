#include "ui/App.h"

int main(int argc, char** argv)
{
    return qw::RunQuenwick(argc, argv);
}
