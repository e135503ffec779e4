#pragma once

// The glyph a TBitBtn shows: bkCustom, none of its own; bkRetry, the layer's retry glyph, an
// arrow going round.
enum TBitBtnKind { bkCustom, bkRetry };
