// The command driver over Qt: the command runner of the Qt tests, made on first use, behind
// the driver's face.
#include <QDir>

#include <filesystem>

#include "tests/commandDriver.h"
#include "tests/qt/commandRunner.h"

namespace {

CommandRunner& runner() {
    static CommandRunner made;
    return made;
}

} // namespace

namespace commandDriver {

const bool dialogShowsFileGiven = true;

std::string folder() {
    return QDir::cleanPath(runner().path(QStringLiteral("."))).toStdString();
}

std::string path(const std::string& name) {
    return runner().path(QString::fromStdString(name)).toStdString();
}

std::string write(const std::string& name, const std::string& bytes) {
    return runner()
        .write(QString::fromStdString(name), QByteArray::fromStdString(bytes))
        .toStdString();
}

std::string parse(const std::optional<std::string>& path) {
    return runner()
        .parse(path ? std::optional(QString::fromStdString(*path)) : std::nullopt)
        .toStdString();
}

// One of the process's descriptors leads to it.
bool heldOpen(const std::string& path) {
    const std::filesystem::path file = std::filesystem::canonical(path);
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed; // since it was listed
        if (std::filesystem::read_symlink(descriptor, closed) == file)
            return true;
    }
    return false;
}

} // namespace commandDriver
