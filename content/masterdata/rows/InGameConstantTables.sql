-- In-game constants, party levels, tap skills and the burst attacks of the three classes.

-- Every constant 1 to 28 (MasterInGameCommon.CommonParameter); rates and seconds x 10000.
INSERT INTO master_in_game_commons (id, enable, parameter) VALUES
    (1, 1, '150000'),
    (2, 1, '50000'),
    (3, 1, '7000:3000'),
    (4, 1, '5000'),
    (5, 1, '100000'),
    (6, 1, '200'),
    (7, 1, '300'),
    (8, 1, '10000'),
    (9, 1, '15000'),
    (10, 1, '10000'),
    (11, 1, '15000'),
    (12, 1, '10000'),
    (13, 1, '15000'),
    (14, 1, '10000'),
    (15, 1, '30000'),
    (16, 1, '30000'),
    (17, 1, '5'),
    (18, 1, '300'),
    (19, 1, '3000'),
    (20, 1, '20000'),
    (21, 1, '50000'),
    (22, 1, '40000'),
    (23, 1, '30'),
    (24, 1, '50000'),
    (25, 1, '30000'),
    (26, 1, '100000'),
    (27, 1, '100000'),
    (28, 1, '6000');

-- Party levels 1 to 10 by total experience.
INSERT INTO master_in_game_player_levels (id, enable, total_exp) VALUES
    (1, 1, 0),
    (2, 1, 10),
    (3, 1, 30),
    (4, 1, 60),
    (5, 1, 100),
    (6, 1, 150),
    (7, 1, 210),
    (8, 1, 280),
    (9, 1, 360),
    (10, 1, 450);

-- Tap skills (Skill.Kind 84 to 92, 125 to 128, 147 and 149 to 151); charge_second is in whole seconds.
INSERT INTO master_tap_skills (id, enable, generation, del_flg, name, description, charge_second, charge_stock, slow_time, slow_speed, initial_fixed_damage_value, prohibit_duplicate_launch, npc_activate_immediately) VALUES
    (84, 1, 'g1', 0, 'Shout', 'Raises the attack of the party.', 12, 1, 5000, 3000, 0, 1, 0),
    (85, 1, 'g1', 0, 'Spread Sake', 'Drops a barrel that bursts and draws the enemies.', 14, 1, 3000, 5000, 0, 0, 0),
    (86, 1, 'g1', 0, 'Hammer Shockwave', 'Slams a giant hammer that draws the enemies.', 15, 1, 3000, 5000, 0, 0, 0),
    (87, 1, 'g1', 0, 'Diffusion Heal', 'Heals the caster and fires healing bullets.', 15, 1, 3000, 5000, 0, 0, 1),
    (88, 1, 'g1', 0, 'Heal Circle', 'Heals the party inside a circle.', 20, 1, 3000, 5000, 0, 0, 1),
    (89, 1, 'g1', 0, 'Poison Bog Bullet', 'Charges a poison bullet that leaves a bog where it bursts.', 14, 1, 3000, 5000, 0, 0, 0),
    (90, 1, 'g1', 0, 'Ivret Aura', 'Wraps the caster in an aura that raises its attack.', 16, 1, 3000, 5000, 0, 1, 1),
    (91, 1, 'g1', 0, 'Laser', 'Fires a piercing laser.', 15, 2, 5000, 2000, 300, 0, 0),
    (92, 1, 'g1', 0, 'Decoy', 'Sends a decoy that walks ahead and bursts.', 15, 1, 3000, 5000, 0, 0, 0),
    (125, 1, 'g1', 0, 'Time Stop Bomb', 'Sends a rabbit bomb whose blast stops time and draws the enemies.', 18, 1, 3000, 5000, 0, 1, 0),
    (126, 1, 'g1', 0, 'Regenerate Rain', 'Brings a rain that regenerates the party inside it.', 20, 1, 3000, 5000, 0, 0, 1),
    (127, 1, 'g1', 0, 'Petrify', 'Throws a bone that petrifies the enemies and draws them.', 18, 1, 3000, 5000, 0, 0, 0),
    (128, 1, 'g1', 0, 'Revolving Slash', 'Spins a slash around the caster that shields it from contact.', 16, 1, 3000, 5000, 0, 1, 0),
    (147, 1, 'g1', 0, 'Healing Follow Barrier', 'Wraps the caster in a barrier that heals the party it touches.', 18, 1, 3000, 5000, 5, 0, 1),
    (149, 1, 'g1', 0, 'Charging Horse', 'Sends a horse charging ahead that draws the enemies it tramples.', 16, 1, 3000, 5000, 0, 0, 0),
    (150, 1, 'g1', 0, 'Healing Bomb', 'Heals the caster and lobs a bomb that heals the party where it bursts.', 18, 1, 3000, 5000, 5, 0, 1),
    (151, 1, 'g1', 0, 'Raging Demon', 'Charges unseen to the mark, rages there and bursts.', 20, 1, 3000, 5000, 0, 1, 0);

-- Burst attacks of Tank 1, Support 2 and Attacker 3; levels 1 (direct) and 2 (indirect) of their
-- skill kinds 102 to 104. The tank's gauge starts at 60 of its 100.
INSERT INTO master_burst_attacks (id, enable, total, start_gauge_value, recovery_value, gauge_add_rate, max_stock, skill_id, direct_skill_effect_level, indirect_skill_effect_level, damage_rate, indirect_damage_rate, radius, boss_blowup_speed, boss_blowup_dec_speed, boss_down_second, hit_stop_second) VALUES
    (1, 1, 1000000, 600000, 10000, 10000, 1, 102, 1, 2, 0, 5000, 50000, 100000, 200000, 30000, 2000),
    (2, 1, 1000000, 200000, 12000, 10000, 1, 103, 1, 2, 0, 5000, 60000, 80000, 200000, 20000, 2000),
    (3, 1, 800000, 0, 10000, 12000, 2, 104, 1, 2, 0, 7000, 40000, 120000, 200000, 30000, 3000);
