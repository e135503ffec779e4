// Counts the elements of a document with the wrapper, as the README shows it.
#include <zandrel/zandrel.h>

#include <cstdio>
#include <cstring>

class Counter : public zandrel {
public:
    int elements = 0;

protected:
    void onStartElement(const XML_Char*, const XML_Char**) override { ++elements; }
};

int main() {
    const char text[] = "<catalog><book/><book/></catalog>";
    Counter counter;
    if (!counter.parserHandle)
        return 1; // no expat on this system
    counter.Parse(counter.parserHandle, text, int(std::strlen(text)), 1);
    counter.rethrowHandlerException(); // a handler's exception never crosses expat
    std::printf("%d elements\n", counter.elements);
}
