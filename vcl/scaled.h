#pragma once

// `value` times M / D, D positive, rounded half away from zero, as the platform scales
// layouts for another screen density.
namespace vcl {

constexpr int scaled(int value, int M, int D) {
    const long long product = static_cast<long long>(value) * M;
    return static_cast<int>(product >= 0 ? (product + D / 2) / D : (product - D / 2) / D);
}

} // namespace vcl
