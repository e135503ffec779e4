// The floor of the browser's tree benchmark: the same parser, xmlparse.wasm, opened as the
// program's wrapper opens it (dlopen, its functions called through the pointers dlsym gives),
// bound once at start; each file's start parsed into the page's tree with one JavaScript
// call per element (floor_addItem, in treeFloorPage.js).
#include <dlfcn.h>
#include <emscripten.h>
#include <expat.h>

// The page's "Parse file" made ready to read a file's start into `buffer` and show its tree.
extern "C" void floor_ready(char* buffer);
// The tree's new item under the item `parent` (0: the top level), labelled `name`; its number.
extern "C" int floor_addItem(int parent, const char* name);

namespace {

struct {
    decltype(&XML_ParserCreate) create;
    decltype(&XML_SetElementHandler) setElementHandler;
    decltype(&XML_Parse) parse;
    decltype(&XML_ParserFree) free;
} expat;

// The items of the elements open, outermost first: a start tag takes at least three of the
// 512 bytes read.
int open[512 / 3 + 1];
int depth;

void start(void*, const XML_Char* name, const XML_Char**) {
    const int item = floor_addItem(depth ? open[depth - 1] : 0, name);
    open[depth++] = item;
}

void end(void*, const XML_Char*) {
    --depth;
}

template <class Function> void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

// The tree of the first `size` bytes of a file, at most 512, read as the start of a document
// that goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void showTree(const char* bytes, int size) {
    XML_Parser parser = expat.create(nullptr);
    if (!parser)
        return;
    depth = 0;
    expat.setElementHandler(parser, start, end);
    expat.parse(parser, bytes, size, 0);
    expat.free(parser);
}

int main() {
    void* library = dlopen("xmlparse.wasm", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return 1;
    bind(library, expat.create, "XML_ParserCreate");
    bind(library, expat.setElementHandler, "XML_SetElementHandler");
    bind(library, expat.parse, "XML_Parse");
    bind(library, expat.free, "XML_ParserFree");
    if (!expat.create || !expat.setElementHandler || !expat.parse || !expat.free)
        return 1;
    static char buffer[512];
    floor_ready(buffer);
    return 0;
}
