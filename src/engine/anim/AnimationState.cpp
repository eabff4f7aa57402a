/*
 * Plays animations on numbered tracks and reports the events and pass ends that each Update
 * crosses. SetAnimation fills a track's slot with an entry, Update advances it, and a replaced or
 * cleared entry goes to a spare list for reuse. Callbacks run in the middle of Update and may
 * change tracks, so Update compares the entry's address and serial after each call before going
 * on.
 */
#include "engine/anim/AnimationState.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

TrackEntry* AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
    const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Debug::LogWarning("[Skeleton] no animation '" + animationName + "'");
        return nullptr;
    }
    std::unique_ptr<TrackEntry> entry;
    // The spare is taken before the old entry is retired, so the new entry is a different object
    // from the one it replaces.
    if (spareEntries_.empty()) {
        entry = std::make_unique<TrackEntry>();
    } else {
        entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
    }
    entry->trackIndex = trackIndex;
    entry->animationName = animationName;
    entry->duration = animation->duration;
    entry->loop = loop;
    entry->trackTime = 0;
    entry->timeScale = 1.0f;
    // Tells a reused entry from its earlier use. If a callback sets the same track twice, the
    // second call can bring back the very entry Update is working on, and only the serial shows
    // it.
    entry->serial = ++lastSerial_;
    TrackEntry* result = entry.get();
    std::unique_ptr<TrackEntry>& slot = tracks_[trackIndex];
    if (slot) Retire(std::move(slot));
    slot = std::move(entry);
    return result;
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) {
    auto found = tracks_.find(trackIndex);
    return found == tracks_.end() ? nullptr : found->second.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    auto found = tracks_.find(trackIndex);
    if (found != tracks_.end() && found->second) Retire(std::move(found->second));
}

// Slots are emptied, not erased, so this may be called from a callback while Update walks its
// indices.
void AnimationState::ClearTracks() {
    for (auto& [index, entry] : tracks_)
        if (entry) Retire(std::move(entry));
}

void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    // Its callback goes now, as it went with the entry.
    entry->complete = nullptr;
    // The entry stays allocated, so Update can still read its serial after a callback has replaced
    // it.
    spareEntries_.push_back(std::move(entry));
}

void AnimationState::Update(float seconds) {
    // Callbacks may replace tracks: walk a snapshot of the indices and re-find each entry (on the
    // stack for the usual few tracks, so that an update allocates nothing).
    constexpr std::size_t kInlineTracks = 8;
    std::array<int, kInlineTracks> inlineIndices{};
    std::vector<int> manyIndices;
    std::span<int> indices;
    if (tracks_.size() <= kInlineTracks) {
        std::size_t n = 0;
        for (const auto& [index, entry] : tracks_)
            inlineIndices[n++] = index;
        indices = std::span<int>(inlineIndices.data(), n);
    } else {
        for (const auto& [index, entry] : tracks_)
            manyIndices.push_back(index);
        indices = manyIndices;
    }
    // A track first used by a callback during this walk is not in the snapshot and starts
    // advancing with the next Update.
    for (int index : indices) {
        TrackEntry* entry = GetCurrent(index);
        if (!entry) continue;
        // A callback may replace the track (the new entry may be this one reused).
        const std::uint64_t serial = entry->serial;
        const auto replaced = [&] { return GetCurrent(index) != entry || entry->serial != serial; };
        const SkeletonData::Animation* animation = data_->FindAnimation(entry->animationName);
        const float before = entry->trackTime;
        if (!entry->loop && before >= entry->duration) continue;  // a finished one-shot holds
        float after = before + seconds * timeScale * entry->timeScale;
        // Stopping exactly at the duration lets the end test below succeed once: a 1 s one-shot at
        // 0.9 advanced by 0.3 stops at 1.0 and completes, and the next Update skips it.
        if (!entry->loop) after = std::min(after, entry->duration);
        entry->trackTime = after;
        const float duration = entry->duration;
        // Events and pass ends crossed in (before, after].
        const long passBefore = duration > 0 ? static_cast<long>(std::floor(before / duration)) : 0;
        const long passAfter = duration > 0 ? static_cast<long>(std::floor(after / duration)) : 1;
        // One step may cross several passes. With a duration of 1, going from 0.9 to 2.1 visits
        // passes 0 to 2 and completes at 1 and 2; within a pass, events come before its
        // completion.
        for (long pass = passBefore; pass <= passAfter; ++pass) {
            const float start = static_cast<float>(pass) * duration;
            if (animation)
                for (const auto& event : animation->events) {
                    const float at = start + event.time;
                    if (at > before && at <= after && Event) Event(*entry, event.name);
                    if (replaced()) break;
                }
            if (replaced()) break;
            const float end = start + duration;
            if (end > before && end <= after) {
                // Called through a copy, because a callback that replaces the track makes Retire
                // clear entry->complete while it is still running.
                auto onComplete = entry->complete;
                if (onComplete) onComplete(*entry);
                if (replaced()) break;
                if (Complete) Complete(*entry);
                if (replaced() || !entry->loop) break;
            }
        }
    }
}

}  // namespace engine
