#pragma once

// The memory the pictures of one file may take together.
//
// Each picture a reader decodes is held to the size the picture readers take of any one picture
// (QImageReader::allocationLimit). A file can still bring many such pictures: a hundred picture
// bombs of 100 KB each would take more than 10 GB. While a PictureBudget is alive, Picture::Open
// and Picture::FromData count the pixels of every picture they make against it, and refuse a
// picture that would pass it, from its size alone when its file gives one before the pixels.
// The reader then brings that picture in as the missing picture, keeping its bytes, and tells the
// user once how many were held back.
//
// Budgets do not add up: a budget made while another is alive leaves the first one in charge,
// so a file read inside the reading of another shares its budget. Without any, a picture is held
// only to its own limit.
//
// Pictures made from raw pixels the file holds (old drawing files) take no more memory than the
// file's own text; they are not counted.

#include <cstdint>

namespace vk {

class PictureBudget {
public:
    // A budget of DefaultBytes().
    PictureBudget();
    explicit PictureBudget(int64_t bytes);
    ~PictureBudget();
    PictureBudget(const PictureBudget&) = delete;
    PictureBudget& operator=(const PictureBudget&) = delete;

    // 2 GiB: sixteen pictures as large as the picture readers take, or about eighty photographs
    // of six million pixels.
    static int64_t DefaultBytes();

    // The budget in charge: the first one alive; nil when none is.
    static PictureBudget* Current();

    // Counts a picture of that many bytes against the budget in charge and tells whether it
    // fits; a picture that does not fit is counted as held back, and takes nothing. True when no
    // budget is alive.
    static bool Take(int64_t bytes);
    // Whether a picture of that many bytes would still fit; nothing is counted.
    static bool Admits(int64_t bytes);
    // How many pictures the budget in charge held back so far; 0 when none is alive.
    static int64_t HeldBack();

    int64_t Bytes() const { return mBytes; }
    int64_t Used() const { return mUsed; }

private:
    int64_t mBytes = 0;
    int64_t mUsed = 0;
    int64_t mHeldBack = 0;
    bool mInCharge = false;
};

} // namespace vk
