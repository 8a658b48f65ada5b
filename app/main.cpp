#include <cstdio>

int main()
{
    std::puts("kavrim: the machine is being built; its window is not there yet.");
    return 0;
}
