/*
 * Draws particle systems as squares on a canvas. Awake turns off their own renderers, Play starts
 * them, and Draw reads their current particles at each call and issues a command for each one that
 * is not fully transparent. Unset references are skipped throughout.
 */
#include "outgame/ui/effects/UIParticle.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"

void UIParticle::Awake() {
    for (const engine::ObjectRef<engine::ParticleSystem>& system : particles)
        if (engine::ParticleSystem* particleSystem = system.Get()) particleSystem->rendererEnabled = false;
}

void UIParticle::Play() {
    for (const engine::ObjectRef<engine::ParticleSystem>& system : particles)
        if (engine::ParticleSystem* particleSystem = system.Get()) particleSystem->Play();
}

void UIParticle::Draw(const engine::GraphicDrawContext& context) {
    const float scale = context.canvas.scaleFactor();
    for (const engine::ObjectRef<engine::ParticleSystem>& system : particles) {
        const engine::ParticleSystem* particleSystem = system.Get();
        if (!particleSystem) continue;
        // Converts canvas units to screen pixels: a start size of 20 at scale factor 1.5 gives 30,
        // so the square's corner lies 15 from the particle's centre on both axes.
        const float size = particleSystem->main.startSize * scale;
        for (const engine::ParticleSystem::ParticleView& particle : particleSystem->Particles()) {
            const engine::Vector3 screen = context.canvas.WorldToScreenPoint(particle.position);
            engine::DrawCommand command;
            command.destination =
                context.ToDevice(engine::Rect(screen.x - size / 2.0f, screen.y - size / 2.0f, size, size));
            command.color = particle.color * color();
            command.color.a *= context.alpha;
            if (command.color.a > 0.0f) context.device.Draw(command);
        }
    }
}
