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
    auto entry = std::make_unique<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = animationName;
    entry->duration = animation->duration;
    entry->loop = loop;
    TrackEntry* result = entry.get();
    tracks_[trackIndex] = std::move(entry);
    return result;
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) {
    auto found = tracks_.find(trackIndex);
    return found == tracks_.end() ? nullptr : found->second.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    tracks_.erase(trackIndex);
}

void AnimationState::Update(float seconds) {
    // Callbacks may replace tracks: walk a snapshot of the indices and re-find each entry. A
    // skeleton plays a few tracks, so the snapshot is kept on the stack.
    constexpr std::size_t kInlineTracks = 8;
    std::array<int, kInlineTracks> inlineIndices{};
    std::vector<int> moreIndices;
    std::span<const int> indices;
    if (tracks_.size() <= kInlineTracks) {
        std::size_t count = 0;
        for (const auto& [index, entry] : tracks_)
            inlineIndices[count++] = index;
        indices = std::span<const int>(inlineIndices.data(), count);
    } else {
        for (const auto& [index, entry] : tracks_)
            moreIndices.push_back(index);
        indices = moreIndices;
    }
    for (int index : indices) {
        TrackEntry* entry = GetCurrent(index);
        if (!entry) continue;
        const SkeletonData::Animation* animation = data_->FindAnimation(entry->animationName);
        const float before = entry->trackTime;
        if (!entry->loop && before >= entry->duration) continue;  // a finished one-shot holds
        float after = before + seconds * timeScale * entry->timeScale;
        if (!entry->loop) after = std::min(after, entry->duration);
        entry->trackTime = after;
        const float duration = entry->duration;
        // Events and pass ends crossed in (before, after].
        const long passBefore = duration > 0 ? static_cast<long>(std::floor(before / duration)) : 0;
        const long passAfter = duration > 0 ? static_cast<long>(std::floor(after / duration)) : 1;
        for (long pass = passBefore; pass <= passAfter; ++pass) {
            const float start = static_cast<float>(pass) * duration;
            if (animation)
                for (const auto& event : animation->events) {
                    const float at = start + event.time;
                    if (at > before && at <= after && Event) Event(*entry, event.name);
                    if (GetCurrent(index) != entry) break;
                }
            if (GetCurrent(index) != entry) break;
            const float end = start + duration;
            if (end > before && end <= after) {
                auto onComplete = entry->complete;
                if (onComplete) onComplete(*entry);
                if (GetCurrent(index) != entry) break;
                if (Complete) Complete(*entry);
                if (GetCurrent(index) != entry || !entry->loop) break;
            }
        }
    }
}

}  // namespace engine
