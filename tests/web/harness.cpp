/*
 * Passes a test's wishes to the harness as JSON and decodes what comes back. click() and press()
 * go through ask(), which runs the program's events while it waits; middle() and boxes() call
 * their external functions directly and wait for nothing.
 */
#include "tests/web/harness.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "vcl/web/peers.h"

namespace {

extern "C" int harness_send(const char* request);
extern "C" int harness_answered(int id);
extern "C" char* harness_answer(int id);
extern "C" char* harness_boxes();
extern "C" void harness_middle(int element, int* point);

} // namespace

namespace harness {

std::string taken(char* text) {
    // Owned before the copy, so the text is freed even if building the string throws; it must not
    // be null.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned.get();
}

nlohmann::json ask(nlohmann::json request) {
    const int id = harness_send(request.dump().c_str());
    // The program's own handlers can run inside this wait, so its state may have changed on
    // return.
    vcl::web::handleEventsUntil([id] { return harness_answered(id) != 0; });
    nlohmann::json answer = nlohmann::json::parse(taken(harness_answer(id)));
    // A refusal becomes an exception, so callers read fields without checking for an error.
    if (answer.contains("error"))
        throw std::runtime_error("the harness refused " + request.dump() + ": " +
                                 answer["error"].get<std::string>());
    return answer;
}

nlohmann::json middle(int element) {
    int point[2];
    harness_middle(element, point);
    return {{"x", point[0]}, {"y", point[1]}};
}

void click(int element, int clicks) {
    nlohmann::json request = middle(element);
    request["op"] = "mouse";
    request["clicks"] = clicks;
    ask(request);
}

void press(const std::vector<std::string>& keys) {
    ask({{"op", "keys"}, {"keys", keys}});
}

std::vector<std::string> boxes() {
    return nlohmann::json::parse(taken(harness_boxes())).get<std::vector<std::string>>();
}

} // namespace harness
