/*
 * Shifts the parent of a standing image by a per-character offset, found by a linear search of a
 * fixed table.
 */
#include "outgame/party/PartiEditStandSpineOffset.h"

#include "engine/object/Transform.h"

const std::array<PartiEditStandSpineOffset::Offset, 16> PartiEditStandSpineOffset::offsetTable = {{
    {101001, 14, -52},
    {101003, -19, -64},
    {101005, 12, -64},
    {101011, 12, -64},
    {101012, 7, -46},
    {101019, -3, -87},
    {101031, -6, -80},
    {101037, -16, -66},
    {101036, 14, -52},
    {101040, 33, -59},
    {101007, 8, -77},
    {101008, 33, -63},
    {101030, 12, -76},
    {101033, -13, -52},
    {101035, 3, -68},
    {101043, 3, -79},
}};

// Character 101005, for example, lands at (12, -64, 0). The z coordinate is reset to 0 along with
// the move.
void PartiEditStandSpineOffset::SetCharaID(int charaId) {
    for (const Offset& row : offsetTable)
        if (row.charaId == charaId) {
            transform()->SetLocalPosition(
                engine::Vector3(static_cast<float>(row.x), static_cast<float>(row.y), 0));
            return;
        }
}
