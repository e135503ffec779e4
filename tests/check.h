/*
 * Each test definition adds its name and function to one shared list while static objects are
 * being initialised, so the list is complete before main hands the arguments to the runner. The
 * runner calls the chosen cases in turn. A check that does not hold throws, which ends its case at
 * once and leaves the next ones to run. The name of the current table row is state shared by the
 * whole program, read when a failure's message is put together.
 */
#pragma once

// A small test runner for the tests that need no Qt: cases registered by name, checks that
// say where and what failed, rows of a table named in the message, and the closing line
// "N passed, N failed". Runs every case, or those named on the command line.
//
//   TEST_CASE(parsesNothing) { CHECK_EQ(parse(""), ""); }

#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace check {

// Not derived from std::exception, so a test that catches std::exception around its checks does
// not swallow a failed one.
struct Failure {
    std::string message;
};

struct Case {
    const char* name;
    void (*run)();
};

// The list is a local static because registrations in several source files run in no fixed order
// between them: the first to come constructs it.
inline std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

// Returns a value only so that a namespace-scope constant can be initialised by the call. The name
// is kept as a pointer and must outlive the run, as a string literal does.
inline bool add(const char* name, void (*run)()) {
    cases().push_back({name, run});
    return true;
}

// The table row being checked, named in failures; empty outside a table.
inline std::string& currentRow() {
    static std::string row;
    return row;
}

// Names the row that the checks of its scope belong to.
class Row {
public:
    explicit Row(std::string name) { currentRow() = std::move(name); }
    // Rows do not nest: the end of an inner one clears the name instead of restoring the outer
    // one. On a failure the message has already copied the name when unwinding gets here.
    ~Row() { currentRow().clear(); }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

// Text is tested for before pointers, so a char pointer prints as quoted text, not as an address;
// it must not be null.
template <typename T> std::string show(const T& value) {
    std::ostringstream out;
    if constexpr (std::is_convertible_v<T, std::string>)
        out << '"' << std::string(value) << '"';
    else if constexpr (std::is_pointer_v<T>)
        out << static_cast<const void*>(value);
    else
        out << value;
    return out.str();
}

[[noreturn]] inline void fail(const char* file, int line, const std::string& what) {
    std::ostringstream out;
    out << file << ":" << line;
    if (!currentRow().empty())
        out << " (" << currentRow() << ")";
    out << ": " << what;
    throw Failure{out.str()};
}

inline int run(int argc, char** argv) {
    int passed = 0, failed = 0;
    for (const Case& test : cases()) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::string(argv[i]) == test.name;
        if (!wanted)
            continue;
        std::string failure;
        try {
            test.run();
        } catch (const Failure& f) {
            failure = f.message;
        } catch (const std::exception& e) {
            failure = std::string("unexpected exception: ") + e.what();
        } catch (...) {
            failure = "unexpected exception";
        }
        currentRow().clear();
        // Empty means passed: each handler above leaves some text, even for an exception whose own
        // message is empty.
        if (failure.empty()) {
            ++passed;
            std::printf("PASS %s\n", test.name);
        } else {
            ++failed;
            std::printf("FAIL %s: %s\n", test.name, failure.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // A run in which nothing passed fails too, so a mistyped case name gives "0 passed, 0 failed"
    // and exit code 1.
    return failed || !passed ? 1 : 0;
}

} // namespace check

// Ends in an open function header, for which the braces after the macro are the body.
#define TEST_CASE(name)                                                                            \
    static void name();                                                                            \
    static const bool name##Registered = check::add(#name, name);                                  \
    static void name()

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            check::fail(__FILE__, __LINE__, #condition " is false");                               \
    } while (0)

// Binding to references evaluates each argument once, though the values are used again for the
// message.
#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& actualValue = (actual);                                                        \
        const auto& expectedValue = (expected);                                                    \
        if (!(actualValue == expectedValue))                                                       \
            check::fail(__FILE__, __LINE__,                                                        \
                        #actual " is " + check::show(actualValue) + ", not " +                     \
                            check::show(expectedValue));                                           \
    } while (0)

// An exception of another type is not caught here: it leaves the case and is reported as
// unexpected.
#define CHECK_THROWS(type, expression)                                                             \
    do {                                                                                           \
        bool thrown = false;                                                                       \
        try {                                                                                      \
            expression;                                                                            \
        } catch (const type&) {                                                                    \
            thrown = true;                                                                         \
        }                                                                                          \
        if (!thrown)                                                                               \
            check::fail(__FILE__, __LINE__, #expression " throws no " #type);                      \
    } while (0)

#define CHECK_MAIN                                                                                 \
    int main(int argc, char** argv) {                                                              \
        return check::run(argc, argv);                                                             \
    }
