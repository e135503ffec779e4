// The wrapper's dispatch beside expat called directly: the same generated document of tens of
// MiB, every handler kind registered, every handler empty.
//   dispatchBench          the benchmarks and their goal
//   dispatchBench --probe wrapper|overridden|floor
//                          one parse, counted by callgrind (see bench/run): the wrapper's own
//                          handlers, a subclass overriding all seven, or expat directly
#include <expat.h>
#include <valgrind/callgrind.h>

#include <cstring>
#include <string>

#include "bench/goals.h"
#include "tests/emptyCallbacks.h"
#include <zandrel/zandrel.h>

namespace {

const std::string& document() {
    static const std::string text = [] {
        std::string out = R"(<?xml version="1.0"?>
<!DOCTYPE log [
  <!NOTATION png SYSTEM "image/png">
  <!ENTITY logo SYSTEM "logo.png" NDATA png>
  <!ENTITY org "Example Organisation">
]>
<log>
)";
        const std::string record =
            R"(  <entry id="e1" level="info" time="2026-12-22T10:00:00Z">)"
            R"(<!-- one record --><?mark here?>)"
            R"(<source host="alpha" port="8080"/><message>Started &org; &amp; more</message>)"
            R"(<data><![CDATA[raw <bytes> & such]]></data></entry>)"
            "\n";
        while (out.size() < 24u << 20)
            out += record;
        return out + "</log>\n";
    }();
    return text;
}

// The seven kinds, each a callback that does nothing, as the wrapper registers them.
void registerAllEmptyCallbacks(XML_Parser parser) {
    XML_SetElementHandler(
        parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    registerEmptyCallbacks(parser);
}

// A fixed hash salt, so that both sides do exactly the same work on every run.
constexpr unsigned long salt = 1;

// Overrides every handler, each doing nothing: every event takes a true virtual call.
class AllSeven final : public zandrel {
protected:
    void onStartElement(const XML_Char*, const XML_Char**) override {}
    void onEndElement(const XML_Char*) override {}
    void onCharacterData(const XML_Char*, int) override {}
    void onProcessingInstruction(const XML_Char*, const XML_Char*) override {}
    void onDefault(const XML_Char*, int) override {}
    void onUnparsedEntityDecl(const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*,
                              const XML_Char*) override {}
    void onNotationDecl(const XML_Char*, const XML_Char*, const XML_Char*,
                        const XML_Char*) override {}
};

template <class Wrapper = zandrel> bool parseWithWrapper() {
    Wrapper wrapper;
    XML_SetHashSalt(wrapper.parserHandle, salt);
    const std::string& text = document();
    CALLGRIND_TOGGLE_COLLECT;
    const bool ok = wrapper.Parse(wrapper.parserHandle, text.data(), int(text.size()), 1);
    CALLGRIND_TOGGLE_COLLECT;
    return ok;
}

bool parseDirectly() {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetHashSalt(parser, salt);
    registerAllEmptyCallbacks(parser);
    const std::string& text = document();
    CALLGRIND_TOGGLE_COLLECT;
    const bool ok = XML_Parse(parser, text.data(), int(text.size()), 1);
    CALLGRIND_TOGGLE_COLLECT;
    XML_ParserFree(parser);
    return ok;
}

void wrapper(benchmark::State& state) {
    for (auto _ : state)
        if (!parseWithWrapper())
            state.SkipWithError("parse failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(document().size()));
}

void floor(benchmark::State& state) {
    for (auto _ : state)
        if (!parseDirectly())
            state.SkipWithError("parse failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(document().size()));
}

BENCHMARK(wrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
        document();
        if (std::strcmp(argv[2], "wrapper") == 0)
            return !parseWithWrapper();
        if (std::strcmp(argv[2], "overridden") == 0)
            return !parseWithWrapper<AllSeven>();
        return !parseDirectly();
    }
    return runWithGoals(argc, argv, [](const GoalReporter&) {
        printGoal("dispatch wall time, empty handlers",
                  pairedRatio(
                      21, [] { return secondsOf(parseWithWrapper<>); },
                      [] { return secondsOf(parseDirectly); }),
                  1.03);
    });
}
