#include "vcl/platform.h"

#include <QResource>
#include <QString>

namespace vcl {

// The layer stores descriptions uncompressed: their bytes are the resource's data.
std::string_view programResource(const std::string& name) {
    const QResource resource(QStringLiteral(":/") + QString::fromStdString(name));
    if (!resource.isValid())
        return {};
    return {reinterpret_cast<const char*>(resource.data()), std::size_t(resource.size())};
}

// Qt lays windows out in device-independent pixels, 96 to the inch, and scales the whole
// for denser screens itself.
int screenPixelsPerInch() {
    return 96;
}

} // namespace vcl
