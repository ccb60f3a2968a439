// The desktop program: command line, platform choice and the frame loop.
#include <cstdio>

int main() {
    std::puts("stackfall " STACKFALL_VERSION);
    return 0;
}
