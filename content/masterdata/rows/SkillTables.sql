-- Skills of the sample battle with their evolutions, and the effect rows of every level of them and
-- of the tap skills, tap items, buff object, burst attacks, drop item and landed damage.

-- Skills (Skill.Kind, Skill.Type): Thunder evolves into 20 with the attack-up support skill 8 held, or
-- into 172 instead while an assist grants it; Rock into 31 with 8 held; the Spear weapon into 33 and
-- the FireWand weapon into 75, each with the max-HP support skill 6 held. The spear's resonance
-- cartridge 161 has one level.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (5, 1, 'g1', 1, 'Thunder', 'Strikes a random enemy with lightning.', 5, 20, 8, 172),
    (20, 1, 'g1', 5, 'Thunder Storm', 'Lightning strikes all around.', 1, 0, 0, 0),
    (172, 1, 'g1', 8, 'Assist Thunder', 'Lightning that chains through an assist.', 1, 0, 0, 0),
    (30, 1, 'g1', 1, 'Rock', 'Throws a rock that blows enemies up.', 5, 31, 8, 0),
    (31, 1, 'g1', 5, 'Big Rock', 'Throws a huge rock.', 1, 0, 0, 0),
    (6, 1, 'g1', 2, 'Max HP Up', 'Raises maximum HP.', 5, 0, 0, 0),
    (8, 1, 'g1', 2, 'Attack Up', 'Raises attack power.', 5, 0, 0, 0),
    (32, 1, 'g1', 3, 'Spear', 'Thrusts with a spear.', 5, 33, 6, 0),
    (33, 1, 'g1', 4, 'Flame Spear', 'Thrusts with a burning spear.', 1, 0, 0, 0),
    (161, 1, 'g1', 7, 'Spear Resonance', 'Fire balls circle the wielder and fly off.', 1, 0, 0, 0),
    (74, 1, 'g1', 3, 'Fire Wand', 'Shoots fireballs that explode where they end.', 5, 75, 6, 0),
    (75, 1, 'g1', 4, 'Blaze Wand', 'Shoots big fireballs that burst into flames.', 1, 0, 0, 0);

-- Effects: every level 1 to max_level of each skill, level 1 of the tap skills (84, 87, 88, 91), tap
-- items (93 to 97, 154), the buff object 98, the drop item 179, the landed damage 106 and the
-- burning enemies' spreading fire 101 (Flames, no damage of its own), levels 1
-- and 2 of the burst attacks (102 to 104), and the sub-effect 3150 of the big rock. The rocks (3001 to
-- 3005, 3101) hit Direct as they rise and BlowUpByRock in their second phase; their versatile
-- parameters: attack range, scatter range, delay of the second hit, its damage rate, the landed
-- damage rate, its damage type. The fire wand's fireballs (7401 to 7405, 7501) stop at their first
-- enemy; their versatile parameters: the spawn distance in front of the owner, the spin per frame.
-- Their explosions are sub-effects: 7450 (plain) and 7451 (the size-up buff's) of every level of 74;
-- 7550, 7551, 7552 (the burning buff's, Flames with the burn) and 7553 (the shockwave ring) of 75.
-- An explosion hits each enemy once in its life. The spear (3201 to 3205, 3301) and its resonance
-- 16101: effect speed rate, knockback limitation count, player boost rate and seconds; their
-- sub-effects are below. The thunder (501 to 505, 2001, 17201): the half width and half height of
-- its search box (half the view wide).
-- The tap items: the tornado 9301 (start offset, inhale radius, regular-monster inhale limit, the
-- pull on regular monsters, elites and middle bosses, blow-up start in seconds), the bomb 9401
-- (spawn offset, explosion and blink delays in seconds), the barrier 9501 (durability, yellow and
-- red condition rates, mass), the crystal turret 9601 (turret spawn offset, shot offset, attack
-- range), the torch 9701 (spawn offset) and the drink 15401 and 17901 (six in-game buff ids, 42 to
-- 49, and the two damage-reduction shortage thresholds). The tap skills: the Shout 8401 (the
-- shockwave's offset ahead of the caster, the taunt's seconds), the diffusion heal 8701 (the share
-- of the maximum HP the caster heals, the bullets' start offset, the fan's spread in degrees), the
-- laser 9101 (the beam's maximum length), the falling barrel 8501 (the picture's start height, the
-- fall's acceleration a frame, the accelerating frames) with its explosion 8550 (the taunt's
-- seconds), the hammer 8601 (the impact offset before the scale, the growth's delay in seconds,
-- the growth, the upswing in degrees, the downswing's delay in seconds and its acceleration in
-- degrees a frame) with its shockwave 8650 (the taunt's seconds), the poison bog bullet 8901 (the
-- shot's offset ahead of the caster, the charge in seconds) with its explosion 8950 and bog 8951,
-- the decoy 9201 (its start ahead of the caster, the longest aimed walk, the countdown in seconds,
-- the walk without a sign) with its explosion 9250, the time-stop bomb 12501 (the longest aimed hop,
-- the countdown in seconds, the hop without a sign, the rabbit's final scale) with its explosion
-- 12550 (the taunt's seconds; it stops time, buff 26), the regenerate rain 12601 (the sign's reach;
-- it gives the regeneration buff 31), the petrify 12701 (the sign's reach, the throw without a
-- sign, the bone's spin in degrees a frame) with its explosion 12750 (the taunt's seconds; it
-- petrifies, buff 30) and dog costume 12751, the revolving slash 12801 (its player buff: attack up 1), the
-- healing follow barrier 14701 (a share of the maximum HP a second, the caster too), the charging
-- horse 14901 (the taunt's seconds), the healing bomb 15001 (the sign's reach, the throw without a
-- sign; the caster's heal at the cast) with its heal field 15050, the raging demon 15101 (the sign's
-- reach, the charge without a sign) with its rush attack 15150 and explosion 15151.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (501, 1, 'g1', 5, 1, 'Thunder Lv1', 'Strikes 1 enemy.', 1, 0, 0, 0, '', 3, 10, 10, 1, 0, 3, 1, 5000, 0, 10000, 10000, 1, 0, 30000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (502, 1, 'g1', 5, 2, 'Thunder Lv2', 'Strikes 2 enemies.', 1, 0, 0, 0, '', 3, 10, 10, 2, 0, 3, 1, 5000, 0, 10000, 12000, 1, 0, 28000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (503, 1, 'g1', 5, 3, 'Thunder Lv3', 'Strikes 3 enemies.', 1, 0, 0, 0, '', 3, 10, 10, 3, 0, 3, 1, 5000, 0, 10000, 14000, 1, 0, 26000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (504, 1, 'g1', 5, 4, 'Thunder Lv4', 'Strikes 4 enemies.', 1, 0, 0, 0, '', 3, 10, 10, 4, 0, 3, 1, 5000, 0, 10000, 16000, 1, 0, 24000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (505, 1, 'g1', 5, 5, 'Thunder Lv5', 'Strikes 5 enemies.', 1, 9, 0, 0, '', 3, 10, 10, 5, 0, 3, 1, 5000, 0, 10000, 18000, 1, 0, 22000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (2001, 1, 'g1', 20, 1, 'Thunder Storm', 'Strikes 8 enemies in quick succession.', 1, 9, 0, 0, '', 3, 10, 10, 8, 0, 3, 1, 1234, 1234, 15000, 20000, 1, 0, 20000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '35000:60000'),
    (601, 1, 'g1', 6, 1, 'Max HP +5%', 'Raises maximum HP.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10500, 0, ''),
    (602, 1, 'g1', 6, 2, 'Max HP +10%', 'Raises maximum HP.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 11000, 0, ''),
    (603, 1, 'g1', 6, 3, 'Max HP +15%', 'Raises maximum HP.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 11500, 0, ''),
    (604, 1, 'g1', 6, 4, 'Max HP +20%', 'Raises maximum HP.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 12000, 0, ''),
    (605, 1, 'g1', 6, 5, 'Max HP +25%', 'Raises maximum HP.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 12500, 0, ''),
    (801, 1, 'g1', 8, 1, 'Attack +5%', 'Raises attack power.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10500, 0, ''),
    (802, 1, 'g1', 8, 2, 'Attack +10%', 'Raises attack power.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 11000, 0, ''),
    (803, 1, 'g1', 8, 3, 'Attack +15%', 'Raises attack power.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 11500, 0, ''),
    (804, 1, 'g1', 8, 4, 'Attack +20%', 'Raises attack power.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 12000, 0, ''),
    (805, 1, 'g1', 8, 5, 'Attack +25%', 'Raises attack power.', 0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 12500, 0, ''),
    (3001, 1, 'g1', 30, 1, 'Rock Lv1', 'Throws a rock.', 1, 0, 0, 0, '', 0, 20, 0, 1, 0, 1, 1, 5000, 0, 10000, 15000, 1, 0, 40000, 0, 1, 8000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3002, 1, 'g1', 30, 2, 'Rock Lv2', 'Throws a rock.', 1, 0, 0, 0, '', 0, 20, 0, 1, 0, 1, 1, 5000, 0, 10000, 17500, 1, 0, 40000, 0, 1, 8000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3003, 1, 'g1', 30, 3, 'Rock Lv3', 'Throws a rock.', 1, 0, 0, 0, '', 0, 20, 0, 2, 0, 1, 1, 5000, 0, 10000, 20000, 1, 0, 40000, 0, 1, 8000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3004, 1, 'g1', 30, 4, 'Rock Lv4', 'Throws a rock.', 1, 0, 0, 0, '', 0, 20, 0, 2, 0, 1, 1, 5000, 0, 10000, 22500, 1, 0, 40000, 0, 1, 8000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3005, 1, 'g1', 30, 5, 'Rock Lv5', 'Throws a rock.', 1, 0, 0, 0, '', 0, 20, 0, 3, 0, 1, 1, 5000, 0, 10000, 25000, 1, 0, 40000, 0, 1, 8000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3101, 1, 'g1', 31, 1, 'Big Rock', 'Throws a huge rock that shatters.', 1, 0, 0, 0, '3150', 0, 0, 0, 2, 0, 1, 1, 5000, 0, 10000, 30000, 1, 0, 40000, 0, 0, 10000, 20000, 0, 10000, 10000, 0, 0, 3, 1, 0, 0, 0, '50000:15000:4000:20000:15000:9'),
    (3150, 1, 'g1', 31, 1, 'Big Rock shards', 'Shards of the rock.', 2, 0, 0, 1, '', 0, 0, 0, 6, 0, 1, 1, 5000, 0, 10000, 5000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '6:120000'),
    (3201, 1, 'g1', 32, 1, 'Spear Lv1', 'Thrusts with a spear.', 1, 0, 0, 0, '3251', 1, 0, 0, 1, 0, 1, 1, 5000, 500, 10000, 12000, 1, 0, 15000, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 1, 0, 0, '10000:0:0:0'),
    (3202, 1, 'g1', 32, 2, 'Spear Lv2', 'Thrusts with a spear.', 1, 0, 0, 0, '3252', 1, 0, 0, 1, 0, 1, 1, 5000, 500, 10000, 13500, 1, 0, 15000, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 1, 0, 0, '10000:0:0:0'),
    (3203, 1, 'g1', 32, 3, 'Spear Lv3', 'Thrusts with a spear.', 1, 0, 0, 0, '3253', 1, 0, 0, 1, 0, 1, 1, 5000, 500, 10000, 15000, 1, 0, 15000, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 1, 0, 0, '10000:0:0:0'),
    (3204, 1, 'g1', 32, 4, 'Spear Lv4', 'Thrusts with a spear.', 1, 0, 0, 0, '3254', 1, 0, 0, 1, 0, 1, 1, 5000, 500, 10000, 16500, 1, 0, 15000, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 1, 0, 0, '10000:0:0:0'),
    (3205, 1, 'g1', 32, 5, 'Spear Lv5', 'Thrusts with a spear.', 1, 0, 0, 0, '3255', 1, 0, 0, 1, 0, 1, 1, 5000, 500, 10000, 18000, 1, 0, 15000, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 1, 0, 0, '10000:0:0:0'),
    (7401, 1, 'g1', 74, 1, 'Fire Wand Lv1', 'Shoots 1 fireball.', 1, 0, 0, 0, '7450:7451', 1, 10, 0, 1, 1, 1, 1, 5000, 0, 15000, 12000, 1, 0, 20000, 2000, 1, 40000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:0'),
    (7402, 1, 'g1', 74, 2, 'Fire Wand Lv2', 'Shoots 1 fireball.', 1, 0, 0, 0, '7450:7451', 1, 10, 0, 1, 1, 1, 1, 5000, 0, 15000, 14000, 1, 0, 19000, 2000, 1, 40000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:0'),
    (7403, 1, 'g1', 74, 3, 'Fire Wand Lv3', 'Shoots 2 fireballs.', 1, 0, 0, 0, '7450:7451', 1, 10, 0, 2, 1, 1, 1, 5000, 0, 15000, 15000, 1, 0, 18000, 2000, 1, 40000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:0'),
    (7404, 1, 'g1', 74, 4, 'Fire Wand Lv4', 'Shoots 2 fireballs.', 1, 0, 0, 0, '7450:7451', 1, 10, 0, 2, 1, 1, 1, 5000, 0, 15000, 17000, 1, 0, 17000, 2000, 1, 40000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:0'),
    (7405, 1, 'g1', 74, 5, 'Fire Wand Lv5', 'Shoots 3 fireballs.', 1, 0, 0, 0, '7450:7451', 1, 10, 0, 3, 1, 1, 1, 5000, 0, 15000, 18000, 1, 0, 16000, 2000, 1, 40000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:0'),
    (7450, 1, 'g1', 74, 1, 'Fire Wand explosion', 'The fireball explodes.', 1, 0, 0, 1, '', 1, 10, 0, 1, 0, 1, 1, 10000, 0, 5000, 10000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (7451, 1, 'g1', 74, 1, 'Fire Wand big explosion', 'A larger explosion.', 1, 0, 0, 1, '', 1, 10, 0, 1, 0, 1, 1, 10000, 0, 5000, 10000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (7501, 1, 'g1', 75, 1, 'Blaze Wand', 'Shoots 3 big fireballs.', 1, 0, 0, 0, '7550:7551:7552:7553', 1, 20, 0, 3, 1, 1, 1, 5000, 0, 15000, 25000, 1, 0, 15000, 2000, 1, 45000, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6000:0'),
    (7550, 1, 'g1', 75, 1, 'Blaze Wand explosion', 'The fireball explodes.', 1, 0, 0, 1, '', 1, 20, 0, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 0, 0, 12000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (7551, 1, 'g1', 75, 1, 'Blaze Wand big explosion', 'A larger explosion.', 1, 0, 0, 1, '', 1, 20, 0, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (7552, 1, 'g1', 75, 1, 'Blaze Wand burning explosion', 'Two bursts that set enemies on fire.', 5, 7, 0, 1, '', 1, 20, 0, 2, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 1000, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (7553, 1, 'g1', 75, 1, 'Blaze Wand shockwave', 'A ring of fire around the wielder.', 5, 7, 0, 1, '', 1, 20, 0, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 30000, 0, 0, 0, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (3301, 1, 'g1', 33, 1, 'Flame Spear', 'Leaves a burning trail.', 5, 7, 0, 0, '3350:3351:3352:3353', 1, 0, 0, 1, 0, 1, 1, 5000, 800, 10000, 25000, 1, 0, 15000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '12000:3:15000:20000'),
    (16101, 1, 'g1', 161, 1, 'Spear Resonance', 'Three fire balls that fly off.', 1, 0, 0, 0, '16150:16151', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 15000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000:0:0:0'),
    (8401, 1, 'g1', 84, 1, 'Shout', 'Raises the party''s attack power.', 1, 0, 1, 0, '', 0, 0, 0, 3, 0, 2, 1, 5000, 0, 5000, 10000, 0, 0, 0, 2500, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000:30000'),
    (8501, 1, 'g1', 85, 1, 'Spread Sake', 'Drops a barrel on the caster.', 1, 0, 0, 0, '8550', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 30000, 5000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '30000:50:60'),
    (8550, 1, 'g1', 85, 1, 'Spread Sake explosion', 'The barrel bursts and draws the enemies.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 20000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '20000'),
    (8601, 1, 'g1', 86, 1, 'Hammer Shockwave', 'Slams a giant hammer ahead.', 1, 0, 0, 0, '8650', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 0, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '15000:2000:15000:60:1000:10000'),
    (8650, 1, 'g1', 86, 1, 'Hammer Shockwave shockwave', 'The slam shakes the ground and draws the enemies.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 25000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '20000'),
    (8701, 1, 'g1', 87, 1, 'Diffusion Heal', 'Diffusion Heal', 0, 0, 0, 0, '', 0, 0, 0, 5, 0, 2, 1, 10000, 0, 20000, 1000, 2, 1, 0, 0, 0, 60000, 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '2000:5000:60'),
    (8801, 1, 'g1', 88, 1, 'Heal Circle', 'Heals inside the circle.', 0, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 50000, 3000, 2, 0, 0, 10000, 0, 10000, 25000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (8901, 1, 'g1', 89, 1, 'Poison Bog Bullet', 'A charged bullet that bursts into a poison bog.', 1, 0, 0, 0, '8950:8951', 0, 0, 0, 1, 1, 3, 1, 5000, 0, 20000, 15000, 1, 0, 0, 0, 0, 60000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000:10000'),
    (8950, 1, 'g1', 89, 1, 'Poison Bog Bullet explosion', 'The bullet bursts.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 20000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (8951, 1, 'g1', 89, 1, 'Poison Bog', 'A bog that hurts what stands in it.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 30000, 2000, 1, 0, 0, 0, 0, 10000, 25000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9001, 1, 'g1', 90, 1, 'Ivret Aura', 'Raises the caster''s attack.', 0, 13, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 30000, 0, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9101, 1, 'g1', 91, 1, 'Laser', 'A piercing laser.', 1, 0, 0, 0, '', 0, 0, 0, 1, 99, 3, 1, 2500, 0, 20000, 50000, 1, 0, 0, 0, 0, 10000, 10000, 5000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '80000'),
    (9201, 1, 'g1', 92, 1, 'Decoy', 'A decoy that walks ahead and bursts.', 1, 0, 0, 0, '9250', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 0, 2000, 1, 0, 0, 0, 0, 500, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000:60000:20000:40000'),
    (9250, 1, 'g1', 92, 1, 'Decoy explosion', 'The decoy bursts.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 30000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9301, 1, 'g1', 93, 1, 'Tornado', 'Tornado', 14, 0, 0, 0, '9350:9351:9352:9353:9354', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 100000, 10000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '15000:25000:10:500:300:100:5000'),
    (9401, 1, 'g1', 94, 1, 'Bomb', 'Bomb', 3, 0, 0, 0, '9450', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000:20000:10000'),
    (9501, 1, 'g1', 95, 1, 'Barrier', 'Barrier', 0, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 100000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '1000:5000:2500:100'),
    (9601, 1, 'g1', 96, 1, 'Crystal Turret', 'Crystal Turret', 2, 0, 0, 0, '9650', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 150000, 10000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000:5000:50000'),
    (9701, 1, 'g1', 97, 1, 'Torch', 'Torch', 5, 7, 0, 0, '9750', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 10000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000'),
    (9801, 1, 'g1', 98, 1, 'Slow-down floor', 'Slows enemies on the floor.', 1, 21, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 80000, 1000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9802, 1, 'g1', 98, 2, 'Slow-down floor Lv2', 'A larger slow-down floor.', 1, 21, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 80000, 1000, 0, 0, 0, 0, 0, 10000, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9901, 1, 'g1', 99, 1, 'Iced floor', 'Freezes the ground where the character walks.', 1, 22, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 30000, 1000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9902, 1, 'g1', 99, 2, 'Iced floor Lv2', 'A larger iced floor.', 1, 22, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 30000, 1000, 0, 0, 0, 0, 0, 10000, 13000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10001, 1, 'g1', 100, 1, 'Slow-down field', 'Slows enemies around the character.', 1, 23, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 0, 1000, 0, 0, 0, 0, 0, 10000, 25000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10002, 1, 'g1', 100, 2, 'Slow-down field Lv2', 'A larger slow-down field.', 1, 23, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 0, 1000, 0, 0, 0, 0, 0, 10000, 35000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (12501, 1, 'g1', 125, 1, 'Time Stop Bomb', 'A rabbit bomb that hops ahead and stops time.', 1, 0, 0, 0, '12550', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 0, 500, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '60000:20000:40000:20000'),
    (12550, 1, 'g1', 125, 1, 'Time Stop Bomb explosion', 'The rabbit bursts and stops time.', 1, 26, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 20000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '30000'),
    (12601, 1, 'g1', 126, 1, 'Regenerate Rain', 'A rain that regenerates the party inside it.', 0, 31, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 60000, 0, 0, 1, 0, 0, 0, 10000, 40000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '60000'),
    (12701, 1, 'g1', 127, 1, 'Petrify', 'A spinning bone that bursts where it lands.', 1, 0, 0, 0, '12750:12751', 0, 0, 0, 1, 1, 3, 1, 5000, 0, 50000, 0, 1, 0, 0, 0, 0, 30000, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '60000:50000:120000'),
    (12750, 1, 'g1', 127, 1, 'Petrify explosion', 'The bone bursts and petrifies the enemies.', 1, 30, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 3000, 15000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '30000'),
    (12751, 1, 'g1', 127, 1, 'Petrify dog costume', 'A petrified enemy wears a dog costume.', 0, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 50000, 0, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (12801, 1, 'g1', 128, 1, 'Revolving Slash', 'A slash that spins around the caster.', 1, 0, 1, 0, '', 0, 0, 0, 1, 0, 2, 1, 3000, 0, 50000, 5000, 1, 0, 0, 0, 0, 10000, 25000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14101, 1, 'g1', 141, 1, 'Electric floor', 'Stops enemies on the floor.', 1, 28, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 30000, 3000, 0, 0, 0, 0, 0, 10000, 8000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14102, 1, 'g1', 141, 2, 'Electric floor Lv2', 'A larger electric floor.', 1, 28, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 30000, 3000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14701, 1, 'g1', 147, 1, 'Healing Follow Barrier', 'A barrier that follows the caster and heals who touches it.', 0, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 50000, 3000, 2, 1, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14901, 1, 'g1', 149, 1, 'Charging Horse', 'A horse that charges ahead through walls.', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 20000, 10000, 1, 0, 0, 0, 0, 60000, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '30000'),
    (15001, 1, 'g1', 150, 1, 'Healing Bomb', 'A bomb lobbed ahead that bursts into a heal field; the caster heals at once.', 1, 0, 0, 0, '15050', 0, 0, 0, 1, 1, 3, 1, 5000, 0, 50000, 2000, 2, 0, 0, 0, 0, 30000, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '60000:50000'),
    (15050, 1, 'g1', 150, 1, 'Healing Bomb field', 'A field that heals who enters it.', 0, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 30000, 3000, 2, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15101, 1, 'g1', 151, 1, 'Raging Demon', 'The caster charges unseen to the mark.', 1, 0, 0, 0, '15150:15151', 0, 0, 0, 1, 0, 3, 1, 3000, 0, 30000, 5000, 1, 0, 0, 0, 0, 90000, 15000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '60000:50000'),
    (15150, 1, 'g1', 151, 1, 'Raging Demon rush', 'The demon rages where its charge ends.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 3000, 0, 27000, 3000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15151, 1, 'g1', 151, 1, 'Raging Demon explosion', 'The rage ends in a big explosion.', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 5000, 30000, 1, 0, 0, 0, 0, 10000, 40000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14801, 1, 'g1', 148, 1, 'Heal floor', 'Heals 5% of max HP every second, 5 times; a floor every 3 steps.', 0, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 50000, 500, 0, 0, 0, 3, 0, 10000, 35000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14802, 1, 'g1', 148, 2, 'Heal floor Lv2', 'Heals 8% of max HP every second, 6 times; a floor every 2 steps.', 0, 0, 0, 0, '', 0, 0, 0, 1, 0, 2, 1, 10000, 0, 60000, 800, 0, 0, 0, 2, 0, 10000, 45000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10201, 1, 'g1', 102, 1, 'Tank burst', 'Tank burst', 7, 0, 0, 0, '', 0, 100, 0, 1, 0, 3, 1, 5000, 0, 10000, 50000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10202, 1, 'g1', 102, 2, 'Tank burst (boss)', 'Tank burst', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10301, 1, 'g1', 103, 1, 'Support burst', 'Support burst', 7, 0, 0, 0, '', 0, 100, 0, 1, 0, 3, 1, 5000, 0, 10000, 50000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10302, 1, 'g1', 103, 2, 'Support burst (boss)', 'Support burst', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10401, 1, 'g1', 104, 1, 'Attacker burst', 'Attacker burst', 7, 0, 0, 0, '', 0, 100, 0, 1, 0, 3, 1, 5000, 0, 10000, 50000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10402, 1, 'g1', 104, 2, 'Attacker burst (boss)', 'Attacker burst', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10601, 1, 'g1', 106, 1, 'Landing', 'Damage when a blown-up enemy lands.', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 5000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (10101, 1, 'g1', 101, 1, 'Burning', 'The fire a burning enemy spreads to its neighbours.', 5, 0, 0, 0, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 0, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15401, 1, 'g1', 154, 1, 'Power-up Drink', 'Power-up Drink', 0, 0, 37, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '42:43:44:45:48:49:2000:2000'),
    (17201, 1, 'g1', 172, 1, 'Assist Thunder', 'Chains through an assist.', 1, 9, 0, 0, '17251:17252:17253:17254', 3, 0, 0, 6, 0, 3, 1, 5000, 0, 10000, 20000, 1, 0, 20000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '35000:60000'),
    (17901, 1, 'g1', 179, 1, 'Power-up Drink', 'Raises HP and attack power.', 0, 0, 37, 0, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 10000, 0, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '42:43:44:45:48:49:2000:2000');

-- Sub-effects of the spear (3251 to 3255: the fire balls of each level, orbit speed in degrees per
-- frame and radius, versatile: rotate direction 0 clockwise, 1 counter-clockwise; 3350 to 3353: the
-- flame spear's balls, released ball, fire road and beam explosion, whose versatile is the landed
-- damage rate; 16150 and 16151: the resonance's balls and released ball) and the assist thunder's small strikes 17251 to 17254 (versatile: x offset, y offset,
-- appear delay in seconds, x 10000).
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (3251, 1, 'g1', 32, 1, 'Spear fire balls Lv1', 'Spear fire balls Lv1', 1, 0, 0, 1, '', 1, 0, 0, 2, 0, 1, 1, 5000, 0, 20000, 6500, 1, 0, 0, 0, 0, 40000, 10000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '0'),
    (3252, 1, 'g1', 32, 2, 'Spear fire balls Lv2', 'Spear fire balls Lv2', 1, 0, 0, 1, '', 1, 0, 0, 2, 0, 1, 1, 5000, 0, 20000, 7000, 1, 0, 0, 0, 0, 40000, 10000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '0'),
    (3253, 1, 'g1', 32, 3, 'Spear fire balls Lv3', 'Spear fire balls Lv3', 1, 0, 0, 1, '', 1, 0, 0, 3, 0, 1, 1, 5000, 0, 20000, 7500, 1, 0, 0, 0, 0, 40000, 10000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '0'),
    (3254, 1, 'g1', 32, 4, 'Spear fire balls Lv4', 'Spear fire balls Lv4', 1, 0, 0, 1, '', 1, 0, 0, 3, 0, 1, 1, 5000, 0, 20000, 8000, 1, 0, 0, 0, 0, 40000, 10000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '1'),
    (3255, 1, 'g1', 32, 5, 'Spear fire balls Lv5', 'Spear fire balls Lv5', 1, 0, 0, 1, '', 1, 0, 0, 4, 0, 1, 1, 5000, 0, 20000, 8500, 1, 0, 0, 0, 0, 40000, 10000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '1'),
    (3350, 1, 'g1', 33, 1, 'Flame Spear fire balls', 'Flame Spear fire balls', 1, 0, 0, 1, '', 1, 0, 0, 4, 0, 1, 1, 5000, 0, 20000, 9000, 1, 0, 0, 0, 0, 50000, 12000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '0'),
    (3351, 1, 'g1', 33, 1, 'Flame Spear released ball', 'Flame Spear released ball', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 20000, 8000, 1, 0, 0, 0, 0, 60000, 10000, 0, 10000, 40000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3352, 1, 'g1', 33, 1, 'Flame Spear fire road', 'Flame Spear fire road', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 30000, 3000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (3353, 1, 'g1', 33, 1, 'Flame Spear beam explosion', 'Flame Spear beam explosion', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 5000, 20000, 1, 0, 0, 0, 0, 0, 20000, 15000, 10000, 10000, 0, 0, 2, 1, 0, 0, 0, '15000'),
    (16150, 1, 'g1', 161, 1, 'Spear Resonance fire balls', 'Spear Resonance fire balls', 1, 0, 0, 1, '', 1, 0, 0, 3, 0, 1, 1, 5000, 0, 20000, 8000, 1, 0, 0, 0, 0, 50000, 12000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, '0'),
    (16151, 1, 'g1', 161, 1, 'Spear Resonance released ball', 'Spear Resonance released ball', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 20000, 7000, 1, 0, 0, 0, 0, 60000, 10000, 0, 10000, 40000, 0, 0, 1, 1, 0, 0, 0, ''),
    (17251, 1, 'g1', 172, 1, 'Assist Thunder small strike 1', 'Assist Thunder small strike 1', 1, 0, 0, 1, '', 3, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 10000, 6000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '15000:0:0'),
    (17252, 1, 'g1', 172, 1, 'Assist Thunder small strike 2', 'Assist Thunder small strike 2', 1, 0, 0, 1, '', 3, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 10000, 6000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '-15000:0:1000'),
    (17253, 1, 'g1', 172, 1, 'Assist Thunder small strike 3', 'Assist Thunder small strike 3', 1, 0, 0, 1, '', 3, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 10000, 6000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '0:15000:2000'),
    (17254, 1, 'g1', 172, 1, 'Assist Thunder small strike 4', 'Assist Thunder small strike 4', 1, 0, 0, 1, '', 3, 0, 0, 1, 0, 3, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 10000, 6000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '0:-15000:3000'),
    -- Tap items: the bomb's explosion 9450 (half a second, hits each enemy once, versatile: the
    -- landed damage rate), the crystal turret's bullet 9650 (a shot a second, stops at its first
    -- enemy) and the torch's flames 9750 (ten seconds, burning, a hit every half second).
    (9450, 1, 'g1', 94, 1, 'Bomb explosion', 'Bomb explosion', 3, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 0, 0, 5000, 30000, 1, 0, 0, 0, 0, 10000, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '5000'),
    (9650, 1, 'g1', 96, 1, 'Crystal Turret bullet', 'Crystal Turret bullet', 2, 0, 0, 1, '', 0, 0, 0, 1, 1, 2, 1, 5000, 0, 20000, 10000, 1, 0, 0, 10000, 0, 80000, 3000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9750, 1, 'g1', 97, 1, 'Torch flames', 'Torch flames', 5, 7, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 100000, 5000, 1, 0, 0, 0, 0, 10000, 20000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    -- The tornado item's sub-effects: its hits while an enemy is inhaled (9350, every half second)
    -- and as it lands (9351), the fire tornado 9352 (ten seconds, larger, the same seven versatile
    -- positions) and the fire form's inhaled and landing hits (9353, 9354, burning).
    (9350, 1, 'g1', 93, 1, 'Tornado inhaled hit', 'Tornado inhaled hit', 14, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 5000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9351, 1, 'g1', 93, 1, 'Tornado landing', 'Tornado landing', 14, 0, 0, 1, '', 0, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 20000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9352, 1, 'g1', 93, 1, 'Fire tornado', 'Fire tornado', 14, 7, 0, 1, '', 1, 0, 0, 1, 0, 2, 1, 5000, 0, 100000, 15000, 1, 0, 0, 0, 0, 10000, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '15000:30000:10:600:400:150:5000'),
    (9353, 1, 'g1', 93, 1, 'Fire tornado inhaled hit', 'Fire tornado inhaled hit', 5, 7, 0, 1, '', 1, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (9354, 1, 'g1', 93, 1, 'Fire tornado landing', 'Fire tornado landing', 5, 7, 0, 1, '', 1, 0, 0, 1, 0, 2, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '');

-- The common skills of the shots, rings, stones, hammers, whips, breath and force fields, each at
-- levels 1 to 5 with its evolution (support skill 6 or 8 held) and, for the stone, the diffusion
-- and the water breath, its assist evolution at level 1. Their effect rows are kind x 100 + level,
-- their sub-effects from kind x 100 + 50.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (10, 1, 'g1', 1, 'Shotgun', 'Fires bursts of bullets at the nearest enemy.', 5, 13, 8, 0),
    (13, 1, 'g1', 5, 'Gatling Gun', 'Fires streams of bullets the way it moves.', 1, 0, 0, 0),
    (17, 1, 'g1', 1, 'Force Field', 'A field of damage around the wielder.', 5, 23, 6, 0),
    (23, 1, 'g1', 5, 'D-Field', 'A wider field of heavier damage.', 1, 0, 0, 0),
    (18, 1, 'g1', 1, 'Stone', 'Tosses stones that rise and fall.', 5, 25, 8, 173),
    (25, 1, 'g1', 5, 'Meteor', 'Tosses burning meteors.', 1, 0, 0, 0),
    (173, 1, 'g1', 8, 'Iron Ball', 'Tosses heavy iron balls through an assist.', 1, 0, 0, 0),
    (19, 1, 'g1', 1, 'Whip', 'Lashes on both sides.', 5, 24, 6, 0),
    (24, 1, 'g1', 5, 'Wind Whip', 'Swings wind to both sides with a finishing blast.', 1, 0, 0, 0),
    (44, 1, 'g1', 1, 'Thunder Hammer', 'Brings hammers down beside the wielder.', 5, 45, 8, 0),
    (45, 1, 'g1', 5, 'Ice Thunder Hammer', 'Hammers that leave an ice crash.', 1, 0, 0, 0),
    (46, 1, 'g1', 1, 'Spread Aim', 'Fires fans of bullets the way it moves.', 5, 47, 6, 0),
    (47, 1, 'g1', 5, 'Focus Spread Aim', 'A fan of bullets that converges ahead.', 1, 0, 0, 0),
    (52, 1, 'g1', 1, 'Wave Shot', 'Fires waves the way it moves.', 5, 53, 8, 0),
    (53, 1, 'g1', 5, 'Great Wave', 'Fires great waves the way it moves.', 1, 0, 0, 0),
    (58, 1, 'g1', 1, 'Diffusion', 'Fires rings of bullets all around.', 5, 59, 6, 178),
    (59, 1, 'g1', 5, 'Converging Diffusion', 'A ring that converges on the wielder and explodes.', 1, 0, 0, 0),
    (178, 1, 'g1', 8, 'Assist Diffusion', 'A denser converging ring through an assist.', 1, 0, 0, 0),
    (64, 1, 'g1', 1, 'Water Breath', 'Breathes water ahead.', 5, 65, 6, 174),
    (65, 1, 'g1', 5, 'Torrent Breath', 'A wider breath of water.', 1, 0, 0, 0),
    (174, 1, 'g1', 8, 'Assist Breath', 'A long breath of water through an assist.', 1, 0, 0, 0),
    (111, 1, 'g1', 1, 'Stun', 'Fires stunning bullets at nearby enemies.', 5, 112, 8, 0),
    (112, 1, 'g1', 5, 'Stun Burst', 'Bullets that burst into stunning explosions.', 1, 0, 0, 0);

-- Their versatile parameters: the shotgun (1001 to 1005, 1301) ShotNum, ShotInterval, ShotOffset,
-- ScatterRatio, AddtionalShotNum and the angle, delay and offset of each additional stream (offsets
-- "x / y" x 10000); the spread aim (4601 to 4605) ShotNum, ShotDegree, ShotOffset; the evolved
-- spread aim (4701) ShotNum, ShotSpawnerWideDegree, ShotSpawnerDistance, ShotIntervalSecInWind,
-- FocuseSec, AfterFocuseSpeed; the thunder hammers (4401 to 4405, 4501) HammerSpawnOffset,
-- ImpactOffset, HammerSlant, SwingDownStartDealy, SwingDownSec, ShakePower; the diffusion (5801 to
-- 5805, 5901, 17801) BulletCount; the stun (11101 to 11105, 11201) AttackRadius.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (1001, 1, 'g1', 10, 1, 'Shotgun Lv1', 'Fires 1 stream of 2.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 10000, 5500, 1, 0, 20000, 3000, 1, 100000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:1000:5000 / 0:2000:0:20:500:3000 / 2000:-20:167:3000 / -2000'),
    (1002, 1, 'g1', 10, 2, 'Shotgun Lv2', 'Fires 2 streams of 2.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 10000, 6000, 1, 0, 20000, 3000, 1, 100000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:1000:5000 / 0:2000:1:20:500:3000 / 2000:-20:167:3000 / -2000'),
    (1003, 1, 'g1', 10, 3, 'Shotgun Lv3', 'Fires 2 streams of 3.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 10000, 6500, 1, 0, 20000, 3000, 1, 100000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:1000:5000 / 0:2000:1:20:500:3000 / 2000:-20:167:3000 / -2000'),
    (1004, 1, 'g1', 10, 4, 'Shotgun Lv4', 'Fires 3 streams of 3.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 10000, 7000, 1, 0, 20000, 3000, 1, 100000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:1000:5000 / 0:2000:2:20:500:3000 / 2000:-20:167:3000 / -2000'),
    (1005, 1, 'g1', 10, 5, 'Shotgun Lv5', 'Fires 3 streams of 4.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 10000, 7500, 1, 0, 20000, 3000, 1, 100000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:1000:5000 / 0:2000:2:20:500:3000 / 2000:-20:167:3000 / -2000'),
    (1301, 1, 'g1', 13, 1, 'Gatling Gun', 'Fires three streams along the way it moves.', 2, 0, 0, 0, '', 0, 10, 5, 3, 1, 1, 1, 5000, 0, 10000, 9000, 1, 0, 15000, 2000, 1, 120000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:500:5000 / 0:1500:2:30:333:3000 / 2000:-30:167:3000 / -2000'),
    (1701, 1, 'g1', 17, 1, 'Force Field Lv1', 'A field of damage around the wielder.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 3500, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 16500, 0, 0, 0, 1, 0, 0, 0, ''),
    (1702, 1, 'g1', 17, 2, 'Force Field Lv2', 'A field of damage around the wielder.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 4000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 18000, 0, 0, 0, 1, 0, 0, 0, ''),
    (1703, 1, 'g1', 17, 3, 'Force Field Lv3', 'A field of damage around the wielder.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 4500, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 19500, 0, 0, 0, 1, 0, 0, 0, ''),
    (1704, 1, 'g1', 17, 4, 'Force Field Lv4', 'A field of damage around the wielder.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 5000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 21000, 0, 0, 0, 1, 0, 0, 0, ''),
    (1705, 1, 'g1', 17, 5, 'Force Field Lv5', 'A field of damage around the wielder.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 5500, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 22500, 0, 0, 0, 1, 0, 0, 0, ''),
    (2301, 1, 'g1', 23, 1, 'D-Field', 'A wider field of heavier damage.', 1, 0, 0, 0, '', 3, 10, 5, 1, 0, 1, 1, 3000, 0, 0, 7000, 1, 0, 0, 0, 0, 10000, 10000, 0, 10000, 30000, 0, 0, 0, 1, 0, 0, 0, ''),
    (1801, 1, 'g1', 18, 1, 'Stone Lv1', 'Tosses 2 stones.', 1, 0, 0, 0, '', 0, 10, 5, 2, 3, 1, 1, 5000, 0, 0, 9000, 1, 0, 20000, 2000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1802, 1, 'g1', 18, 2, 'Stone Lv2', 'Tosses 3 stones.', 1, 0, 0, 0, '', 0, 10, 5, 3, 3, 1, 1, 5000, 0, 0, 10000, 1, 0, 20000, 2000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1803, 1, 'g1', 18, 3, 'Stone Lv3', 'Tosses 3 stones.', 1, 0, 0, 0, '', 0, 10, 5, 3, 3, 1, 1, 5000, 0, 0, 11000, 1, 0, 20000, 2000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1804, 1, 'g1', 18, 4, 'Stone Lv4', 'Tosses 4 stones.', 1, 0, 0, 0, '', 0, 10, 5, 4, 3, 1, 1, 5000, 0, 0, 12000, 1, 0, 20000, 2000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1805, 1, 'g1', 18, 5, 'Stone Lv5', 'Tosses 5 stones.', 1, 0, 0, 0, '', 0, 10, 5, 5, 3, 1, 1, 5000, 0, 0, 13000, 1, 0, 20000, 2000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (2501, 1, 'g1', 25, 1, 'Meteor', 'Tosses burning meteors.', 1, 0, 0, 0, '', 1, 10, 5, 5, 0, 1, 1, 5000, 0, 0, 16000, 1, 0, 18000, 1500, 1, 10000, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (17301, 1, 'g1', 173, 1, 'Iron Ball', 'Tosses heavy iron balls.', 1, 0, 0, 0, '', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 0, 18000, 1, 0, 20000, 2000, 1, 9000, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1901, 1, 'g1', 19, 1, 'Whip Lv1', 'Lashes 2 times.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 3000, 0, 6000, 10000, 1, 0, 15000, 1500, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1902, 1, 'g1', 19, 2, 'Whip Lv2', 'Lashes 2 times.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 3000, 0, 6000, 11000, 1, 0, 15000, 1500, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1903, 1, 'g1', 19, 3, 'Whip Lv3', 'Lashes 3 times.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 3000, 0, 6000, 12000, 1, 0, 15000, 1500, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1904, 1, 'g1', 19, 4, 'Whip Lv4', 'Lashes 4 times.', 1, 0, 0, 0, '', 0, 10, 5, 4, 0, 1, 1, 3000, 0, 6000, 13000, 1, 0, 15000, 1500, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (1905, 1, 'g1', 19, 5, 'Whip Lv5', 'Lashes 4 times.', 1, 0, 0, 0, '', 0, 10, 5, 4, 0, 1, 1, 3000, 0, 6000, 14000, 1, 0, 15000, 1500, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (2401, 1, 'g1', 24, 1, 'Wind Whip', 'Swings wind to both sides.', 1, 0, 0, 0, '2450', 0, 10, 5, 2, 0, 1, 1, 3000, 0, 0, 15000, 1, 0, 20000, 3000, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4401, 1, 'g1', 44, 1, 'Thunder Hammer Lv1', 'Brings down 1 hammer.', 1, 0, 0, 0, '4450', 3, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 15500, 1, 0, 25000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:5000:2500:1'),
    (4402, 1, 'g1', 44, 2, 'Thunder Hammer Lv2', 'Brings down 2 hammers.', 1, 0, 0, 0, '4450', 3, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 17000, 1, 0, 25000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:5000:2500:1'),
    (4403, 1, 'g1', 44, 3, 'Thunder Hammer Lv3', 'Brings down 2 hammers.', 1, 0, 0, 0, '4450', 3, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 18500, 1, 0, 25000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:5000:2500:1'),
    (4404, 1, 'g1', 44, 4, 'Thunder Hammer Lv4', 'Brings down 3 hammers.', 1, 0, 0, 0, '4450', 3, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 20000, 1, 0, 25000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:5000:2500:1'),
    (4405, 1, 'g1', 44, 5, 'Thunder Hammer Lv5', 'Brings down 3 hammers.', 1, 0, 0, 0, '4450', 3, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 21500, 1, 0, 25000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:5000:2500:1'),
    (4501, 1, 'g1', 45, 1, 'Ice Thunder Hammer', 'Hammers that leave an ice crash.', 1, 0, 0, 0, '4550:4551', 3, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 24000, 1, 0, 20000, 0, 1, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:20000:30:4000:2000:2'),
    (4601, 1, 'g1', 46, 1, 'Spread Aim Lv1', 'Fires a fan of 3.', 2, 0, 0, 0, '', 0, 10, 5, 1, 1, 1, 1, 5000, 0, 12000, 7700, 1, 0, 20000, 4000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:30:5000'),
    (4602, 1, 'g1', 46, 2, 'Spread Aim Lv2', 'Fires a fan of 3.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 12000, 8400, 1, 0, 20000, 4000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:30:5000'),
    (4603, 1, 'g1', 46, 3, 'Spread Aim Lv3', 'Fires a fan of 4.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 12000, 9100, 1, 0, 20000, 4000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:50:5000'),
    (4604, 1, 'g1', 46, 4, 'Spread Aim Lv4', 'Fires a fan of 5.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 12000, 9800, 1, 0, 20000, 4000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5:60:5000'),
    (4605, 1, 'g1', 46, 5, 'Spread Aim Lv5', 'Fires a fan of 6.', 2, 0, 0, 0, '', 0, 10, 5, 3, 1, 1, 1, 5000, 0, 12000, 10500, 1, 0, 20000, 4000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:80:5000'),
    (4701, 1, 'g1', 47, 1, 'Focus Spread Aim', 'A fan that converges ahead.', 2, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 12000, 1, 0, 20000, 5000, 1, 80000, 10000, 0, 10000, 40000, 0, 0, 1, 1, 0, 0, 0, '5:100:10000:500:3000:150000'),
    (5201, 1, 'g1', 52, 1, 'Wave Shot Lv1', 'Fires 1 wave ahead.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 15000, 11000, 1, 0, 20000, 5000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5202, 1, 'g1', 52, 2, 'Wave Shot Lv2', 'Fires 1 wave ahead.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 15000, 12000, 1, 0, 20000, 5000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5203, 1, 'g1', 52, 3, 'Wave Shot Lv3', 'Fires 2 waves ahead.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 15000, 13000, 1, 0, 20000, 5000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5204, 1, 'g1', 52, 4, 'Wave Shot Lv4', 'Fires 2 waves ahead.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 15000, 14000, 1, 0, 20000, 5000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5205, 1, 'g1', 52, 5, 'Wave Shot Lv5', 'Fires 3 waves ahead.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 15000, 15000, 1, 0, 20000, 5000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5301, 1, 'g1', 53, 1, 'Great Wave', 'Fires three great waves ahead.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 15000, 18000, 1, 0, 18000, 4000, 1, 100000, 15000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5801, 1, 'g1', 58, 1, 'Diffusion Lv1', 'Fires a ring of 4.', 2, 0, 0, 0, '', 0, 10, 5, 1, 1, 1, 1, 5000, 0, 15000, 6600, 1, 0, 20000, 5000, 1, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4'),
    (5802, 1, 'g1', 58, 2, 'Diffusion Lv2', 'Fires a ring of 4.', 2, 0, 0, 0, '', 0, 10, 5, 1, 1, 1, 1, 5000, 0, 15000, 7200, 1, 0, 20000, 5000, 1, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4'),
    (5803, 1, 'g1', 58, 3, 'Diffusion Lv3', 'Fires a ring of 8.', 2, 0, 0, 0, '', 0, 10, 5, 1, 1, 1, 1, 5000, 0, 15000, 7800, 1, 0, 20000, 5000, 1, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (5804, 1, 'g1', 58, 4, 'Diffusion Lv4', 'Fires a ring of 8.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 15000, 8400, 1, 0, 20000, 5000, 1, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (5805, 1, 'g1', 58, 5, 'Diffusion Lv5', 'Fires a ring of 12.', 2, 0, 0, 0, '', 0, 10, 5, 2, 1, 1, 1, 5000, 0, 15000, 9000, 1, 0, 20000, 5000, 1, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '12'),
    (5901, 1, 'g1', 59, 1, 'Converging Diffusion', 'A ring that converges and explodes.', 2, 0, 0, 0, '5950', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 9000, 1, 0, 20000, 10000, 1, 60000, 10000, 30000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (17801, 1, 'g1', 178, 1, 'Assist Diffusion', 'A denser ring that converges and explodes.', 2, 0, 0, 0, '17850', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 10000, 1, 0, 20000, 10000, 1, 60000, 10000, 30000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '12'),
    (6401, 1, 'g1', 64, 1, 'Water Breath Lv1', 'Breathes water once.', 1, 0, 0, 0, '', 2, 10, 5, 1, 0, 1, 1, 2500, 0, 15000, 3400, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6402, 1, 'g1', 64, 2, 'Water Breath Lv2', 'Breathes water once.', 1, 0, 0, 0, '', 2, 10, 5, 1, 0, 1, 1, 2500, 0, 15000, 3800, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6403, 1, 'g1', 64, 3, 'Water Breath Lv3', 'Breathes water 2 times.', 1, 0, 0, 0, '', 2, 10, 5, 2, 0, 1, 1, 2500, 0, 15000, 4200, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6404, 1, 'g1', 64, 4, 'Water Breath Lv4', 'Breathes water 2 times.', 1, 0, 0, 0, '', 2, 10, 5, 2, 0, 1, 1, 2500, 0, 15000, 4600, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6405, 1, 'g1', 64, 5, 'Water Breath Lv5', 'Breathes water 3 times.', 1, 0, 0, 0, '', 2, 10, 5, 3, 0, 1, 1, 2500, 0, 15000, 5000, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6501, 1, 'g1', 65, 1, 'Torrent Breath', 'A wider breath of water.', 1, 0, 0, 0, '', 2, 10, 5, 2, 0, 1, 1, 2500, 0, 20000, 6000, 1, 0, 18000, 3000, 1, 10000, 15000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (17401, 1, 'g1', 174, 1, 'Assist Breath', 'A long breath of water.', 1, 0, 0, 0, '', 2, 10, 5, 2, 0, 1, 1, 2500, 0, 20000, 6500, 1, 0, 20000, 3000, 1, 10000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (11101, 1, 'g1', 111, 1, 'Stun Lv1', 'Fires 1 stunning bullet.', 2, 9, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 5500, 1, 0, 25000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000'),
    (11102, 1, 'g1', 111, 2, 'Stun Lv2', 'Fires 2 stunning bullets.', 2, 9, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 10000, 6000, 1, 0, 25000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000'),
    (11103, 1, 'g1', 111, 3, 'Stun Lv3', 'Fires 2 stunning bullets.', 2, 9, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 10000, 6500, 1, 0, 25000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000'),
    (11104, 1, 'g1', 111, 4, 'Stun Lv4', 'Fires 3 stunning bullets.', 2, 9, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 7000, 1, 0, 25000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000'),
    (11105, 1, 'g1', 111, 5, 'Stun Lv5', 'Fires 3 stunning bullets.', 2, 9, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 7500, 1, 0, 25000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000'),
    (11201, 1, 'g1', 112, 1, 'Stun Burst', 'Bullets that burst into stunning explosions.', 2, 0, 0, 0, '11250', 0, 10, 5, 3, 1, 1, 1, 5000, 0, 10000, 1000, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '50000');

INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (2450, 1, 'g1', 24, 1, 'Wind Whip blast', 'Wind Whip blast', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 12000, 1, 0, 0, 0, 0, 10000, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4450, 1, 'g1', 44, 1, 'Thunder Hammer shockwave', 'Thunder Hammer shockwave', 1, 0, 0, 1, '', 3, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 10000, 1, 0, 0, 0, 0, 10000, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4550, 1, 'g1', 45, 1, 'Ice Thunder Hammer shockwave', 'Ice Thunder Hammer shockwave', 1, 0, 0, 1, '', 3, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 14000, 1, 0, 0, 0, 0, 10000, 18000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4551, 1, 'g1', 45, 1, 'Ice Thunder Hammer crash', 'Ice Thunder Hammer crash', 1, 0, 0, 1, '', 2, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 12000, 1, 0, 0, 0, 0, 10000, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5950, 1, 'g1', 59, 1, 'Converging Diffusion explosion', 'Converging Diffusion explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 15000, 1, 0, 0, 0, 0, 10000, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (17850, 1, 'g1', 178, 1, 'Assist Diffusion explosion', 'Assist Diffusion explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 17000, 1, 0, 0, 0, 0, 10000, 22000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (11250, 1, 'g1', 112, 1, 'Stun Burst explosion', 'Stun Burst explosion', 1, 9, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 12000, 1, 0, 0, 0, 0, 10000, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The friendly-fire skills: the mitigation shield 129 evolving into 130 with the max-HP support
-- skill 6, the fire arrow 139 into 140 and the landmine 36 into 37 with the attack-up skill 8 (the
-- landmine into the assist landmine 177 instead while an assist grants it).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (129, 1, 'g1', 1, 'Mitigation Shield', 'A shield that takes the blows for its bearer.', 5, 130, 6, 0),
    (130, 1, 'g1', 5, 'Evolved Mitigation Shield', 'A shield that strikes back and bursts.', 1, 0, 0, 0),
    (139, 1, 'g1', 1, 'Fire Arrow', 'A charged arrow that leaves a road of fire.', 5, 140, 8, 0),
    (140, 1, 'g1', 5, 'Evolved Fire Arrow', 'A hotter arrow and a longer road.', 1, 0, 0, 0),
    (36, 1, 'g1', 1, 'Landmine', 'Mines around the wielder that blow up under enemies.', 5, 37, 8, 177),
    (37, 1, 'g1', 5, 'Evolved Landmine', 'Mines that arm again after each blast.', 1, 0, 0, 0),
    (177, 1, 'g1', 8, 'Assist Landmine', 'Shells that snap at enemies; some hold a pearl.', 1, 0, 0, 0);

-- Their effects. The shields (12901 to 12905, 13001): EffectiveRate is the share of the owner's
-- maximum HP in percent that becomes the durability, LifeTime the time it takes to drain away;
-- versatile: duplicable (1), yellow and red thresholds of the remaining share (x 10000). Their
-- sub-effects: the copied shield 12950 (not duplicable) and for 130 the shockwave 13050 (CoolTime
-- between two), the burst 13051 and the copies' shield, shockwave and burst 13052 to 13054. The
-- fire arrows (13901 to 13905, 14001): the charge in front of the owner; sub-effects the arrow
-- (13950, 14050) and the fire road (13951, 14051: the players in it get Attack Up; versatile: the
-- distance between two patches x 10000). The landmines (3601 to 3605, 3701): versatile: the most
-- alive at once, the explosion's scale x 10000, the explosions a second of an evolved mine; the
-- assist landmine's shells 17701: versatile: shells a cycle, their circle's radius, the pearl's
-- chance (x 10000) and snaps a second; sub-effects the snap's shockwave 17750 and the pearl 17751
-- (Attack Up for the owner only). The diffusion heal's bullet 8701: heals 10 % of the maximum HP,
-- each member once a second.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (12901, 1, 'g1', 129, 1, 'Mitigation Shield Lv1', 'Mitigation Shield Lv1', 0, 0, 0, 0, '12950', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 100000, 1, 0, 5000, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (12902, 1, 'g1', 129, 2, 'Mitigation Shield Lv2', 'Mitigation Shield Lv2', 0, 0, 0, 0, '12950', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 125000, 1, 0, 5000, 0, 0, 0, 16000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (12903, 1, 'g1', 129, 3, 'Mitigation Shield Lv3', 'Mitigation Shield Lv3', 0, 0, 0, 0, '12950', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 150000, 1, 0, 5000, 0, 0, 0, 17000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (12904, 1, 'g1', 129, 4, 'Mitigation Shield Lv4', 'Mitigation Shield Lv4', 0, 0, 0, 0, '12950', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 175000, 1, 0, 5000, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (12905, 1, 'g1', 129, 5, 'Mitigation Shield Lv5', 'Mitigation Shield Lv5', 0, 0, 0, 0, '12950', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 200000, 1, 0, 5000, 0, 0, 0, 19000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (12950, 1, 'g1', 129, 1, 'Mitigation Shield copy', 'Mitigation Shield copy', 0, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 0, 0, 30000, 50000, 1, 0, 0, 0, 0, 0, 13000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '0:5000:2500'),
    (13001, 1, 'g1', 130, 1, 'Evolved Mitigation Shield', 'Evolved Mitigation Shield', 0, 0, 0, 0, '13050:13051:13052:13053:13054', 0, 0, 0, 1, 0, 1, 1, 0, 0, 40000, 250000, 1, 0, 5000, 0, 0, 0, 20000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '1:5000:2500'),
    (13050, 1, 'g1', 130, 1, 'Evolved Mitigation Shield shockwave', 'Evolved Mitigation Shield shockwave', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 5000, 0, 5000, 15000, 1, 0, 10000, 0, 0, 0, 20000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13051, 1, 'g1', 130, 1, 'Evolved Mitigation Shield burst', 'Evolved Mitigation Shield burst', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 30000, 1, 0, 0, 0, 0, 0, 30000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13052, 1, 'g1', 130, 1, 'Evolved Mitigation Shield copy', 'Evolved Mitigation Shield copy', 0, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 0, 0, 30000, 100000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '0:5000:2500'),
    (13053, 1, 'g1', 130, 1, 'Evolved Mitigation Shield copy shockwave', 'Evolved Mitigation Shield copy shockwave', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 5000, 0, 5000, 10000, 1, 0, 10000, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13054, 1, 'g1', 130, 1, 'Evolved Mitigation Shield copy burst', 'Evolved Mitigation Shield copy burst', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 20000, 1, 0, 0, 0, 0, 0, 20000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13901, 1, 'g1', 139, 1, 'Fire Arrow Lv1', 'Fire Arrow Lv1', 1, 0, 0, 0, '13950:13951', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 2500, 10000, 1, 0, 20000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13902, 1, 'g1', 139, 2, 'Fire Arrow Lv2', 'Fire Arrow Lv2', 1, 0, 0, 0, '13950:13951', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 2500, 12000, 1, 0, 20000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13903, 1, 'g1', 139, 3, 'Fire Arrow Lv3', 'Fire Arrow Lv3', 1, 0, 0, 0, '13950:13951', 1, 0, 0, 2, 0, 1, 1, 5000, 0, 2500, 14000, 1, 0, 20000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13904, 1, 'g1', 139, 4, 'Fire Arrow Lv4', 'Fire Arrow Lv4', 1, 0, 0, 0, '13950:13951', 1, 0, 0, 2, 0, 1, 1, 5000, 0, 2500, 16000, 1, 0, 20000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13905, 1, 'g1', 139, 5, 'Fire Arrow Lv5', 'Fire Arrow Lv5', 1, 0, 0, 0, '13950:13951', 1, 0, 0, 3, 0, 1, 1, 5000, 0, 2500, 18000, 1, 0, 20000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13950, 1, 'g1', 139, 1, 'Fire Arrow arrow', 'Fire Arrow arrow', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 15000, 1, 0, 0, 0, 0, 100000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (13951, 1, 'g1', 139, 1, 'Fire Arrow fire road', 'Fire Arrow fire road', 1, 0, 1, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 15000, 5000, 1, 0, 0, 0, 0, 0, 12000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '10000'),
    (14001, 1, 'g1', 140, 1, 'Evolved Fire Arrow', 'Evolved Fire Arrow', 1, 0, 0, 0, '14050:14051', 1, 0, 0, 3, 0, 1, 1, 5000, 0, 2500, 25000, 1, 0, 15000, 3000, 0, 0, 10000, 10000, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14050, 1, 'g1', 140, 1, 'Evolved Fire Arrow arrow', 'Evolved Fire Arrow arrow', 1, 0, 0, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 25000, 1, 0, 0, 0, 0, 100000, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (14051, 1, 'g1', 140, 1, 'Evolved Fire Arrow fire road', 'Evolved Fire Arrow fire road', 1, 0, 1, 1, '', 1, 0, 0, 1, 0, 1, 1, 5000, 0, 15000, 8000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '12000'),
    (3601, 1, 'g1', 36, 1, 'Landmine Lv1', 'Landmine Lv1', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 1, 1, 10000, 0, 50000, 20000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '3:15000:2'),
    (3602, 1, 'g1', 36, 2, 'Landmine Lv2', 'Landmine Lv2', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 1, 1, 10000, 0, 50000, 25000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '3:15000:2'),
    (3603, 1, 'g1', 36, 3, 'Landmine Lv3', 'Landmine Lv3', 1, 0, 0, 0, '', 0, 0, 0, 2, 0, 1, 1, 10000, 0, 50000, 30000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '4:15000:2'),
    (3604, 1, 'g1', 36, 4, 'Landmine Lv4', 'Landmine Lv4', 1, 0, 0, 0, '', 0, 0, 0, 2, 0, 1, 1, 10000, 0, 50000, 35000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '4:15000:2'),
    (3605, 1, 'g1', 36, 5, 'Landmine Lv5', 'Landmine Lv5', 1, 0, 0, 0, '', 0, 0, 0, 3, 0, 1, 1, 10000, 0, 50000, 40000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '5:15000:2'),
    (3701, 1, 'g1', 37, 1, 'Evolved Landmine', 'Evolved Landmine', 1, 0, 0, 0, '', 0, 0, 0, 3, 0, 1, 1, 5000, 0, 80000, 40000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 15000, 0, 0, 0, 1, 0, 0, 0, '5:20000:2'),
    (17701, 1, 'g1', 177, 1, 'Assist Landmine', 'Assist Landmine', 1, 0, 0, 0, '17750:17751', 0, 0, 0, 3, 0, 1, 1, 5000, 0, 60000, 20000, 1, 0, 30000, 0, 0, 0, 40000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '2:22000:5000:2'),
    (17750, 1, 'g1', 177, 1, 'Assist Landmine shockwave', 'Assist Landmine shockwave', 1, 0, 0, 1, '', 0, 0, 0, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (17751, 1, 'g1', 177, 1, 'Assist Landmine pearl', 'Assist Landmine pearl', 0, 0, 1, 1, '', 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 8000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, '');

-- The common skills of the volleys: the blaze 3 evolving into 22 with the max-HP support skill 6,
-- the bound bubble 50 into 51 with the attack-up skill 8 (into the assist bubble 180 instead while
-- an assist grants it), the balloon 40 into 41 with the max-HP support skill 6, the egg 48 into 49
-- with the attack-up skill 8 (into the assist egg 182 while an assist grants it), the firework 42
-- into 43 with the max-HP support skill 6, the salamander 70 into 71 with the attack-up skill 8
-- (into the assist swarm 181 while an assist grants it).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (3, 1, 'g1', 1, 'Blaze', 'Throws fire balls that hop and burn where they land.', 5, 22, 6, 0),
    (22, 1, 'g1', 5, 'Hell Fire', 'Throws great fire balls all around.', 1, 0, 0, 0),
    (50, 1, 'g1', 1, 'Bound Bubble', 'Shoots bubbles that bounce around the field.', 5, 51, 8, 180),
    (51, 1, 'g1', 5, 'Bomb Bubble', 'Bouncing bubbles that burst into bombs.', 1, 0, 0, 0),
    (180, 1, 'g1', 8, 'Assist Bubble', 'Firm bouncing bubbles that burst through an assist.', 1, 0, 0, 0),
    (40, 1, 'g1', 1, 'Balloon', 'Releases balloons that float up and burst on enemies.', 5, 41, 6, 0),
    (41, 1, 'g1', 5, 'Bouncing Balloon', 'Firm balloons that bounce and keep bursting.', 1, 0, 0, 0),
    (48, 1, 'g1', 1, 'Egg', 'Throws eggs that roll across the field.', 5, 49, 8, 182),
    (49, 1, 'g1', 5, 'Dragon Egg', 'Rolling eggs that hatch dragons breathing fire.', 1, 0, 0, 0),
    (182, 1, 'g1', 8, 'Assist Dragon Egg', 'Rolling eggs whose dragons breathe through an assist.', 1, 0, 0, 0),
    (42, 1, 'g1', 1, 'Firework', 'Sets fireworks that launch rockets at enemies.', 5, 43, 6, 0),
    (43, 1, 'g1', 5, 'Grand Firework', 'Fireworks whose rockets burst three times.', 1, 0, 0, 0),
    (70, 1, 'g1', 1, 'Salamander', 'Sends fire lizards that burst into bombs.', 5, 71, 8, 181),
    (71, 1, 'g1', 5, 'Salamander Swarm', 'Sends fire lizards in bursts.', 1, 0, 0, 0),
    (181, 1, 'g1', 8, 'Assist Salamander Swarm', 'Sends fire lizards in bursts through an assist.', 1, 0, 0, 0);

-- Their effects. The blaze (301 to 305, 2201): the balls of a volley fan out over the circle from
-- the nearest enemy, each landing 3.5 on after LifeTime; their fires are the sub-effects 350 to 354 and
-- 2250, burning for their LifeTime. The bound bubbles (5001 to 5005, 5101, 18001) bounce for their
-- LifeTime; the evolved ones burst into the bombs 5150 and 18050. The balloons (4001 to 4005,
-- 4101) release balloons of two patterns, a small one drawn at weight 0.7 and a large one at 0.3
-- (sub-effects 4050 to 4059; the bouncing ones 4150 and 4151 with their bounciness); the first
-- stands 1.5 beside the owner and 0.5 up. The eggs (4801 to 4805: small, middle, large by Pattern;
-- 4901, 18201) roll at 4 units a second for their LifeTime; the evolved ones hatch after their
-- RollingSec (1.5 s, 1 s) and breathe the sub-effects 4950 and 18250 for a second. The fireworks
-- (4201 to 4205, 4301) stand 120 frames, MaxSkillNum at most; the normal ones' rockets and bursts
-- are 4250 to 4259, the grand one's rocket 4350 launched after 0.5 s and its fires 4351 to 4353,
-- each after 0.3 s. The salamanders (7001 to 7005, 7101, 18101) run at 8 or 9 units a second for
-- a second and burst into the bombs 7050 to 7054, 7150 and 18150; the swarms send 3 lizards 10
-- frames apart a shot, the assist one 2.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (301, 1, 'g1', 3, 1, 'Blaze Lv1', 'Throws 1 fire ball that burns where it lands.', 1, 0, 0, 0, '350', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 20000, 2000, 1, 70000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (302, 1, 'g1', 3, 2, 'Blaze Lv2', 'Throws 2 fire balls that burn where they land.', 1, 0, 0, 0, '351', 1, 10, 5, 2, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 20000, 2000, 1, 70000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (303, 1, 'g1', 3, 3, 'Blaze Lv3', 'Throws 2 fire balls that burn where they land.', 1, 0, 0, 0, '352', 1, 10, 5, 2, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 20000, 2000, 1, 70000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (304, 1, 'g1', 3, 4, 'Blaze Lv4', 'Throws 3 fire balls that burn where they land.', 1, 0, 0, 0, '353', 1, 10, 5, 3, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 20000, 2000, 1, 70000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (305, 1, 'g1', 3, 5, 'Blaze Lv5', 'Throws 4 fire balls that burn where they land.', 1, 0, 0, 0, '354', 1, 10, 5, 4, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 20000, 2000, 1, 70000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (2201, 1, 'g1', 22, 1, 'Hell Fire', 'Throws 4 great fire balls that burn where they land.', 1, 0, 0, 0, '2250', 1, 10, 5, 4, 0, 1, 1, 5000, 0, 5000, 1000, 1, 0, 18000, 1500, 1, 70000, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (350, 1, 'g1', 3, 1, 'Blaze fire Lv1', 'Blaze fire Lv1', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 4000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (351, 1, 'g1', 3, 2, 'Blaze fire Lv2', 'Blaze fire Lv2', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 4500, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (352, 1, 'g1', 3, 3, 'Blaze fire Lv3', 'Blaze fire Lv3', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 5000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (353, 1, 'g1', 3, 4, 'Blaze fire Lv4', 'Blaze fire Lv4', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 5500, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (354, 1, 'g1', 3, 5, 'Blaze fire Lv5', 'Blaze fire Lv5', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (2250, 1, 'g1', 22, 1, 'Hell Fire fire', 'Hell Fire fire', 1, 0, 0, 1, '', 1, 10, 5, 1, 0, 1, 1, 5000, 0, 30000, 7000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5001, 1, 'g1', 50, 1, 'Bound Bubble Lv1', 'Shoots 1 bubble.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 6000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5002, 1, 'g1', 50, 2, 'Bound Bubble Lv2', 'Shoots 1 bubble.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 6500, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5003, 1, 'g1', 50, 3, 'Bound Bubble Lv3', 'Shoots 2 bubbles.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 7000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5004, 1, 'g1', 50, 4, 'Bound Bubble Lv4', 'Shoots 2 bubbles.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 7500, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5005, 1, 'g1', 50, 5, 'Bound Bubble Lv5', 'Shoots 3 bubbles.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 40000, 8000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5101, 1, 'g1', 51, 1, 'Bomb Bubble', 'Shoots 3 bubbles that burst into bombs.', 1, 0, 0, 0, '5150', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 40000, 9000, 1, 0, 20000, 3000, 1, 70000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (18001, 1, 'g1', 180, 1, 'Assist Bubble', 'Shoots 4 firm bubbles that burst into bombs.', 1, 0, 0, 0, '18050', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 40000, 10000, 1, 0, 20000, 3000, 1, 70000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (5150, 1, 'g1', 51, 1, 'Bomb Bubble bomb', 'Bomb Bubble bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 14000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (18050, 1, 'g1', 180, 1, 'Assist Bubble bomb', 'Assist Bubble bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 16000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4001, 1, 'g1', 40, 1, 'Balloon Lv1', 'Releases 1 balloon that bursts on enemies.', 1, 0, 0, 0, '4050:4051', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 5500, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4002, 1, 'g1', 40, 2, 'Balloon Lv2', 'Releases 1 balloon that bursts on enemies.', 1, 0, 0, 0, '4052:4053', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 6000, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4003, 1, 'g1', 40, 3, 'Balloon Lv3', 'Releases 2 balloons that burst on enemies.', 1, 0, 0, 0, '4054:4055', 0, 10, 5, 2, 0, 1, 1, 1000, 0, 40000, 6500, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4004, 1, 'g1', 40, 4, 'Balloon Lv4', 'Releases 2 balloons that burst on enemies.', 1, 0, 0, 0, '4056:4057', 0, 10, 5, 2, 0, 1, 1, 1000, 0, 40000, 7000, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4005, 1, 'g1', 40, 5, 'Balloon Lv5', 'Releases 3 balloons that burst on enemies.', 1, 0, 0, 0, '4058:4059', 0, 10, 5, 3, 0, 1, 1, 1000, 0, 40000, 7500, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4101, 1, 'g1', 41, 1, 'Bouncing Balloon', 'Releases 4 firm balloons that bounce and keep bursting.', 1, 0, 0, 0, '4150:4151', 0, 10, 5, 4, 0, 1, 1, 1000, 0, 40000, 9000, 1, 0, 30000, 3000, 1, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:5000'),
    (4050, 1, 'g1', 40, 1, 'Balloon Lv1 small', 'Balloon Lv1 small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 7500, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '7000'),
    (4051, 1, 'g1', 40, 1, 'Balloon Lv1 large', 'Balloon Lv1 large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 9500, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '3000'),
    (4052, 1, 'g1', 40, 2, 'Balloon Lv2 small', 'Balloon Lv2 small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 8000, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '7000'),
    (4053, 1, 'g1', 40, 2, 'Balloon Lv2 large', 'Balloon Lv2 large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 10000, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '3000'),
    (4054, 1, 'g1', 40, 3, 'Balloon Lv3 small', 'Balloon Lv3 small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 8500, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '7000'),
    (4055, 1, 'g1', 40, 3, 'Balloon Lv3 large', 'Balloon Lv3 large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 10500, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '3000'),
    (4056, 1, 'g1', 40, 4, 'Balloon Lv4 small', 'Balloon Lv4 small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 9000, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '7000'),
    (4057, 1, 'g1', 40, 4, 'Balloon Lv4 large', 'Balloon Lv4 large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 11000, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '3000'),
    (4058, 1, 'g1', 40, 5, 'Balloon Lv5 small', 'Balloon Lv5 small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 9500, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '7000'),
    (4059, 1, 'g1', 40, 5, 'Balloon Lv5 large', 'Balloon Lv5 large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 11500, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '3000'),
    (4150, 1, 'g1', 41, 1, 'Bouncing Balloon small', 'Bouncing Balloon small', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 10000, 1, 0, 0, 0, 0, 20000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6000:8000'),
    (4151, 1, 'g1', 41, 1, 'Bouncing Balloon large', 'Bouncing Balloon large', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 1000, 0, 40000, 12000, 1, 0, 0, 0, 0, 15000, 15000, 0, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '4000:6000'),
    (4801, 1, 'g1', 48, 1, 'Egg Lv1', 'Throws 1 egg that rolls across the field.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 6500, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '1'),
    (4802, 1, 'g1', 48, 2, 'Egg Lv2', 'Throws 1 egg that rolls across the field.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 7000, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '1'),
    (4803, 1, 'g1', 48, 3, 'Egg Lv3', 'Throws 2 eggs that roll across the field.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 7500, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2'),
    (4804, 1, 'g1', 48, 4, 'Egg Lv4', 'Throws 2 eggs that roll across the field.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 8000, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2'),
    (4805, 1, 'g1', 48, 5, 'Egg Lv5', 'Throws 3 eggs that roll across the field.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 40000, 8500, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3'),
    (4901, 1, 'g1', 49, 1, 'Dragon Egg', 'Throws 3 eggs that hatch fire-breathing dragons.', 1, 0, 0, 0, '4950', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 40000, 9000, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (18201, 1, 'g1', 182, 1, 'Assist Dragon Egg', 'Throws 4 eggs whose dragons breathe through an assist.', 1, 0, 0, 0, '18250', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 40000, 10000, 1, 0, 20000, 0, 1, 40000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (4950, 1, 'g1', 49, 1, 'Dragon Egg breath', 'Dragon Egg breath', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 8000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (18250, 1, 'g1', 182, 1, 'Assist Dragon Egg breath', 'Assist Dragon Egg breath', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 9000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4201, 1, 'g1', 42, 1, 'Firework Lv1', 'Sets 1 firework at a time, 2 standing.', 1, 0, 0, 0, '4250:4251', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2'),
    (4202, 1, 'g1', 42, 2, 'Firework Lv2', 'Sets 1 firework at a time, 2 standing.', 1, 0, 0, 0, '4252:4253', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2'),
    (4203, 1, 'g1', 42, 3, 'Firework Lv3', 'Sets 2 fireworks at a time, 3 standing.', 1, 0, 0, 0, '4254:4255', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3'),
    (4204, 1, 'g1', 42, 4, 'Firework Lv4', 'Sets 2 fireworks at a time, 3 standing.', 1, 0, 0, 0, '4256:4257', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3'),
    (4205, 1, 'g1', 42, 5, 'Firework Lv5', 'Sets 3 fireworks at a time, 3 standing.', 1, 0, 0, 0, '4258:4259', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3'),
    (4301, 1, 'g1', 43, 1, 'Grand Firework', 'Sets 3 fireworks whose rockets burst three times.', 1, 0, 0, 0, '4350:4351:4352:4353', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 20000, 6000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3'),
    (4250, 1, 'g1', 42, 1, 'Firework Lv1 rocket', 'Firework Lv1 rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 6500, 1, 0, 0, 0, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4251, 1, 'g1', 42, 1, 'Firework Lv1 burst', 'Firework Lv1 burst', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 9500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4252, 1, 'g1', 42, 2, 'Firework Lv2 rocket', 'Firework Lv2 rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 7000, 1, 0, 0, 0, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4253, 1, 'g1', 42, 2, 'Firework Lv2 burst', 'Firework Lv2 burst', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 10000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4254, 1, 'g1', 42, 3, 'Firework Lv3 rocket', 'Firework Lv3 rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 7500, 1, 0, 0, 0, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4255, 1, 'g1', 42, 3, 'Firework Lv3 burst', 'Firework Lv3 burst', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 10500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4256, 1, 'g1', 42, 4, 'Firework Lv4 rocket', 'Firework Lv4 rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 8000, 1, 0, 0, 0, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4257, 1, 'g1', 42, 4, 'Firework Lv4 burst', 'Firework Lv4 burst', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 11000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4258, 1, 'g1', 42, 5, 'Firework Lv5 rocket', 'Firework Lv5 rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 8500, 1, 0, 0, 0, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4259, 1, 'g1', 42, 5, 'Firework Lv5 burst', 'Firework Lv5 burst', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 11500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (4350, 1, 'g1', 43, 1, 'Grand Firework rocket', 'Grand Firework rocket', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 9000, 1, 0, 0, 0, 0, 60000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:5000'),
    (4351, 1, 'g1', 43, 1, 'Grand Firework large fire', 'Grand Firework large fire', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 12000, 1, 0, 0, 0, 0, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:3000'),
    (4352, 1, 'g1', 43, 1, 'Grand Firework middle fire', 'Grand Firework middle fire', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:3000'),
    (4353, 1, 'g1', 43, 1, 'Grand Firework small fire', 'Grand Firework small fire', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 8000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7001, 1, 'g1', 70, 1, 'Salamander Lv1', 'Sends 1 lizard that burst into bombs.', 1, 0, 0, 0, '7050', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 6500, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7002, 1, 'g1', 70, 2, 'Salamander Lv2', 'Sends 1 lizard that burst into bombs.', 1, 0, 0, 0, '7051', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 10000, 7000, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7003, 1, 'g1', 70, 3, 'Salamander Lv3', 'Sends 2 lizards that burst into bombs.', 1, 0, 0, 0, '7052', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 10000, 7500, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7004, 1, 'g1', 70, 4, 'Salamander Lv4', 'Sends 2 lizards that burst into bombs.', 1, 0, 0, 0, '7053', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 10000, 8000, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7005, 1, 'g1', 70, 5, 'Salamander Lv5', 'Sends 3 lizards that burst into bombs.', 1, 0, 0, 0, '7054', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 8500, 1, 0, 20000, 3000, 1, 80000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7101, 1, 'g1', 71, 1, 'Salamander Swarm', 'Sends 3 bursts of 3 lizards.', 1, 0, 0, 0, '7150', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 9000, 1, 0, 20000, 3000, 1, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:600'),
    (18101, 1, 'g1', 181, 1, 'Assist Salamander Swarm', 'Sends 3 bursts of 2 lizards through an assist.', 1, 0, 0, 0, '18150', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 20000, 3000, 1, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:600'),
    (7050, 1, 'g1', 70, 1, 'Salamander Lv1 bomb', 'Salamander Lv1 bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 8500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7051, 1, 'g1', 70, 2, 'Salamander Lv2 bomb', 'Salamander Lv2 bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 9000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7052, 1, 'g1', 70, 3, 'Salamander Lv3 bomb', 'Salamander Lv3 bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 9500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7053, 1, 'g1', 70, 4, 'Salamander Lv4 bomb', 'Salamander Lv4 bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 10000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7054, 1, 'g1', 70, 5, 'Salamander Lv5 bomb', 'Salamander Lv5 bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 10500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7150, 1, 'g1', 71, 1, 'Salamander Swarm bomb', 'Salamander Swarm bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 11000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (18150, 1, 'g1', 181, 1, 'Assist Salamander Swarm bomb', 'Assist Salamander Swarm bomb', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 5000, 12000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The common skills of the chains and placed objects: the lightning chain 60 evolving into 61 with
-- the attack-up skill 8, the cutter 2 into the guillotine 21 and the kamaitachi 56 into 57 with the
-- max-HP skill 6 (into the assist rush 183 instead while an assist grants it), the middle-range
-- parabola 68 into 69 with the attack-up skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (60, 1, 'g1', 1, 'Lightning Chain', 'A lightning dragon that jumps from enemy to enemy.', 5, 61, 8, 0),
    (61, 1, 'g1', 5, 'Thunder Dragon', 'Lightning dragons that jump on and on.', 1, 0, 0, 0),
    (2, 1, 'g1', 1, 'Cutter', 'Throws blades that come back like boomerangs.', 5, 21, 6, 0),
    (21, 1, 'g1', 5, 'Guillotine', 'Great blades that fly through their owner once more.', 1, 0, 0, 0),
    (56, 1, 'g1', 1, 'Kamaitachi', 'Cutting whirlwinds on the nearest enemies.', 5, 57, 6, 183),
    (57, 1, 'g1', 5, 'Evolved Kamaitachi', 'Whirlwinds that end with a finishing blow.', 1, 0, 0, 0),
    (183, 1, 'g1', 8, 'Raging Demon', 'A rush of blows on one spot and an explosion there.', 1, 0, 0, 0),
    (68, 1, 'g1', 1, 'Mortar', 'Lobs shells that leave a damaging area where they land.', 5, 69, 8, 0),
    (69, 1, 'g1', 5, 'Evolved Mortar', 'Great shells that leave wide damaging areas.', 1, 0, 0, 0);

-- Their effects. The lightning chains (6001 to 6005, 6101) fly at SpeedRate for at most LifeTime;
-- versatile: ChainMax, HitStopSec and UntrackingSec (x 10000). The cutters (201 to 205, 2101) are
-- thrown at targets within RangeRate; versatile: BrekingAccell (x 10000 units a frame a step). The
-- kamaitachi whirlwinds (5601 to 5605, 5701) stand for LifeTime on targets within Distance;
-- versatile: ParticleIndex, AttackNum, Interval (x 10000 seconds) and Distance (squared units); the
-- evolved finishing blow 5750 comes Timer (x 10000 seconds) after its whirlwind. The assist rush
-- 18301 looks within AttackRadius (x 10000 units); its explosion is 18350. The shells (6801 to 6805,
-- 6901) are lobbed at targets within RangeRate at SpeedRate (a flight of at least 1 s); versatile:
-- ExplosionScale (x 10000 units); their areas 6850 to 6854 and 6950 hit for their LifeTime.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (6001, 1, 'g1', 60, 1, 'Lightning Chain Lv1', 'A dragon that reaches 3 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 6000, 1, 0, 20000, 2000, 1, 120000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:1000:1500'),
    (6002, 1, 'g1', 60, 2, 'Lightning Chain Lv2', 'A dragon that reaches 4 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 1, 0, 1, 1, 5000, 0, 40000, 6500, 1, 0, 20000, 2000, 1, 120000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:1000:1500'),
    (6003, 1, 'g1', 60, 3, 'Lightning Chain Lv3', '2 dragons that reach 4 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 7000, 1, 0, 20000, 2000, 1, 120000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:1000:1500'),
    (6004, 1, 'g1', 60, 4, 'Lightning Chain Lv4', '2 dragons that reach 5 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 2, 0, 1, 1, 5000, 0, 40000, 7500, 1, 0, 20000, 2000, 1, 120000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5:1000:1500'),
    (6005, 1, 'g1', 60, 5, 'Lightning Chain Lv5', '3 dragons that reach 5 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 3, 0, 1, 1, 5000, 0, 40000, 8000, 1, 0, 20000, 2000, 1, 120000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5:1000:1500'),
    (6101, 1, 'g1', 61, 1, 'Thunder Dragon', '3 great dragons that reach 8 enemies.', 1, 0, 0, 0, '', 3, 10, 5, 3, 0, 1, 1, 5000, 0, 50000, 9000, 1, 0, 20000, 2000, 1, 140000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8:1000:1500'),
    (201, 1, 'g1', 2, 1, 'Cutter Lv1', 'Throws 1 blade.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 0, 6000, 1, 0, 20000, 2000, 1, 150000, 10000, 5000, 10000, 60000, 0, 0, 1, 1, 0, 0, 0, '100'),
    (202, 1, 'g1', 2, 2, 'Cutter Lv2', 'Throws 1 blade.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 0, 6500, 1, 0, 20000, 2000, 1, 150000, 10000, 5000, 10000, 60000, 0, 0, 1, 1, 0, 0, 0, '100'),
    (203, 1, 'g1', 2, 3, 'Cutter Lv3', 'Throws 2 blades.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 3000, 0, 0, 7000, 1, 0, 20000, 2000, 1, 150000, 10000, 5000, 10000, 60000, 0, 0, 1, 1, 0, 0, 0, '100'),
    (204, 1, 'g1', 2, 4, 'Cutter Lv4', 'Throws 2 blades.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 3000, 0, 0, 7500, 1, 0, 20000, 2000, 1, 150000, 10000, 5000, 10000, 70000, 0, 0, 1, 1, 0, 0, 0, '100'),
    (205, 1, 'g1', 2, 5, 'Cutter Lv5', 'Throws 3 blades.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 3000, 0, 0, 8000, 1, 0, 20000, 2000, 1, 150000, 10000, 5000, 10000, 70000, 0, 0, 1, 1, 0, 0, 0, '100'),
    (2101, 1, 'g1', 21, 1, 'Guillotine', 'Throws 3 great blades that pass through their owner once.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 3000, 0, 0, 9000, 1, 0, 20000, 2000, 1, 180000, 14000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '150'),
    (5601, 1, 'g1', 56, 1, 'Kamaitachi Lv1', 'Raises 1 whirlwind that slashes 3 times.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 60000, 3000, 1, 0, 20000, 2000, 1, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '0:3:2000:25'),
    (5602, 1, 'g1', 56, 2, 'Kamaitachi Lv2', 'Raises 1 whirlwind that slashes 3 times.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 60000, 3500, 1, 0, 20000, 2000, 1, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '0:3:2000:36'),
    (5603, 1, 'g1', 56, 3, 'Kamaitachi Lv3', 'Raises 2 whirlwinds that slash 3 times.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 10000, 0, 60000, 3500, 1, 0, 20000, 2000, 1, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '0:3:2000:36'),
    (5604, 1, 'g1', 56, 4, 'Kamaitachi Lv4', 'Raises 2 whirlwinds that slash 4 times.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 10000, 0, 60000, 4000, 1, 0, 20000, 2000, 1, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '1:4:2000:49'),
    (5605, 1, 'g1', 56, 5, 'Kamaitachi Lv5', 'Raises 3 whirlwinds that slash 4 times.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 10000, 0, 60000, 4000, 1, 0, 20000, 2000, 1, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '1:4:2000:49'),
    (5701, 1, 'g1', 57, 1, 'Evolved Kamaitachi', 'Raises 3 whirlwinds that end with a finishing blow.', 1, 0, 0, 0, '5750', 0, 10, 5, 3, 0, 1, 1, 10000, 0, 60000, 4500, 1, 0, 20000, 2000, 1, 0, 12000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '1:5:2000:64'),
    (18301, 1, 'g1', 183, 1, 'Raging Demon', 'A rush of blows on one spot and an explosion there.', 1, 0, 0, 0, '18350', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 15000, 3000, 1, 0, 20000, 0, 0, 0, 10000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '60000'),
    (5750, 1, 'g1', 57, 1, 'Evolved Kamaitachi finish', 'Evolved Kamaitachi finish', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 3000, 12000, 1, 0, 0, 0, 0, 0, 12000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (18350, 1, 'g1', 183, 1, 'Raging Demon explosion', 'Raging Demon explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 3000, 20000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 0, 0, 0, 1, 1, 0, 0, 0, ''),
    (6801, 1, 'g1', 68, 1, 'Mortar Lv1', 'Lobs 1 shell.', 1, 0, 0, 0, '6850', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 5000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (6802, 1, 'g1', 68, 2, 'Mortar Lv2', 'Lobs 1 shell.', 1, 0, 0, 0, '6851', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 5500, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (6803, 1, 'g1', 68, 3, 'Mortar Lv3', 'Lobs 2 shells.', 1, 0, 0, 0, '6852', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 6000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (6804, 1, 'g1', 68, 4, 'Mortar Lv4', 'Lobs 2 shells.', 1, 0, 0, 0, '6853', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 6500, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '18000'),
    (6805, 1, 'g1', 68, 5, 'Mortar Lv5', 'Lobs 3 shells.', 1, 0, 0, 0, '6854', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 7000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 80000, 0, 0, 1, 1, 0, 0, 0, '18000'),
    (6901, 1, 'g1', 69, 1, 'Evolved Mortar', 'Lobs 3 great shells.', 1, 0, 0, 0, '6950', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 8000, 1, 0, 20000, 3000, 1, 70000, 12000, 5000, 10000, 90000, 0, 0, 1, 1, 0, 0, 0, '22000'),
    (6850, 1, 'g1', 68, 1, 'Mortar area Lv1', 'Mortar area Lv1', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 2000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6851, 1, 'g1', 68, 2, 'Mortar area Lv2', 'Mortar area Lv2', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 2200, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6852, 1, 'g1', 68, 3, 'Mortar area Lv3', 'Mortar area Lv3', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 2400, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6853, 1, 'g1', 68, 4, 'Mortar area Lv4', 'Mortar area Lv4', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 25000, 2600, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6854, 1, 'g1', 68, 5, 'Mortar area Lv5', 'Mortar area Lv5', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 25000, 2800, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6950, 1, 'g1', 69, 1, 'Evolved Mortar area', 'Evolved Mortar area', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 30000, 3500, 1, 0, 0, 0, 0, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The common skills of kettles: the kettle 38 evolving into 39 with the max-HP skill 6.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (38, 1, 'g1', 1, 'Kettle', 'Kettles that trail behind and shoot hot water.', 5, 39, 6, 0),
    (39, 1, 'g1', 5, 'Soup Pot', 'Pots that shoot soup and shrimps all around.', 1, 0, 0, 0);

-- Their effects. The kettles (3801 to 3805, 3901) trail ForwardPositionOffset behind the owner and
-- BetweenDistance behind each other; versatile: BetweenDistance, DelaySecond and AttackRadius (x
-- 10000). Each level's patterns carry their weight at versatile position 0: the rapid fire, the
-- arcing shot (its pond after it, without weight) and the beam (maximum length at position 1) are
-- 3850 to 3869, four a level; the evolved pot's soup stream 3950 and pond 3951 carry no weight,
-- its rapid fire 3952 (spin at position 1), shrimp ring 3953 (BulletCount, RotationSpeed) and beam
-- 3954 do.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (3801, 1, 'g1', 38, 1, 'Kettle Lv1', 'Sets 1 kettle that trails behind and shoots hot water.', 1, 0, 0, 0, '3850:3851:3852:3853', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:80000'),
    (3802, 1, 'g1', 38, 2, 'Kettle Lv2', 'Sets 1 kettle that trails behind and shoots hot water.', 1, 0, 0, 0, '3854:3855:3856:3857', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:80000'),
    (3803, 1, 'g1', 38, 3, 'Kettle Lv3', 'Sets 2 kettles that trail behind and shoot hot water.', 1, 0, 0, 0, '3858:3859:3860:3861', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:80000'),
    (3804, 1, 'g1', 38, 4, 'Kettle Lv4', 'Sets 2 kettles that trail behind and shoot hot water.', 1, 0, 0, 0, '3862:3863:3864:3865', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:80000'),
    (3805, 1, 'g1', 38, 5, 'Kettle Lv5', 'Sets 3 kettles that trail behind and shoot hot water.', 1, 0, 0, 0, '3866:3867:3868:3869', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:80000'),
    (3901, 1, 'g1', 39, 1, 'Evolved Kettle', 'Sets 3 pots that trail behind, shoot soup and shrimps and lob soup on their own.', 1, 0, 0, 0, '3950:3951:3952:3953:3954', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 12000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8000:0:90000'),
    (3850, 1, 'g1', 38, 1, 'Kettle Lv1 rapid fire', 'Kettle Lv1 rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 4500, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000'),
    (3851, 1, 'g1', 38, 1, 'Kettle Lv1 arcing shot', 'Kettle Lv1 arcing shot', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 4500, 1, 0, 20000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500'),
    (3852, 1, 'g1', 38, 1, 'Kettle Lv1 pond', 'Kettle Lv1 pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 3000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3853, 1, 'g1', 38, 1, 'Kettle Lv1 beam', 'Kettle Lv1 beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 4500, 1, 0, 20000, 1000, 0, 0, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000'),
    (3854, 1, 'g1', 38, 2, 'Kettle Lv2 rapid fire', 'Kettle Lv2 rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 5000, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000'),
    (3855, 1, 'g1', 38, 2, 'Kettle Lv2 arcing shot', 'Kettle Lv2 arcing shot', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 5000, 1, 0, 20000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500'),
    (3856, 1, 'g1', 38, 2, 'Kettle Lv2 pond', 'Kettle Lv2 pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 3500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3857, 1, 'g1', 38, 2, 'Kettle Lv2 beam', 'Kettle Lv2 beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 5000, 1, 0, 20000, 1000, 0, 0, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000'),
    (3858, 1, 'g1', 38, 3, 'Kettle Lv3 rapid fire', 'Kettle Lv3 rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 5500, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000'),
    (3859, 1, 'g1', 38, 3, 'Kettle Lv3 arcing shot', 'Kettle Lv3 arcing shot', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 5500, 1, 0, 20000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500'),
    (3860, 1, 'g1', 38, 3, 'Kettle Lv3 pond', 'Kettle Lv3 pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 4000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3861, 1, 'g1', 38, 3, 'Kettle Lv3 beam', 'Kettle Lv3 beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 5500, 1, 0, 20000, 1000, 0, 0, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000'),
    (3862, 1, 'g1', 38, 4, 'Kettle Lv4 rapid fire', 'Kettle Lv4 rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 6000, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000'),
    (3863, 1, 'g1', 38, 4, 'Kettle Lv4 arcing shot', 'Kettle Lv4 arcing shot', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 6000, 1, 0, 20000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500'),
    (3864, 1, 'g1', 38, 4, 'Kettle Lv4 pond', 'Kettle Lv4 pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 4500, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3865, 1, 'g1', 38, 4, 'Kettle Lv4 beam', 'Kettle Lv4 beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 6000, 1, 0, 20000, 1000, 0, 0, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000'),
    (3866, 1, 'g1', 38, 5, 'Kettle Lv5 rapid fire', 'Kettle Lv5 rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 10000, 6500, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000'),
    (3867, 1, 'g1', 38, 5, 'Kettle Lv5 arcing shot', 'Kettle Lv5 arcing shot', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 6500, 1, 0, 20000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500'),
    (3868, 1, 'g1', 38, 5, 'Kettle Lv5 pond', 'Kettle Lv5 pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 5000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3869, 1, 'g1', 38, 5, 'Kettle Lv5 beam', 'Kettle Lv5 beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 6500, 1, 0, 20000, 1000, 0, 0, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000'),
    (3950, 1, 'g1', 39, 1, 'Evolved Kettle soup stream', 'Evolved Kettle soup stream', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 0, 7000, 1, 0, 30000, 3000, 0, 60000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3951, 1, 'g1', 39, 1, 'Evolved Kettle pond', 'Evolved Kettle pond', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 20000, 5000, 1, 0, 0, 0, 0, 0, 18000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (3952, 1, 'g1', 39, 1, 'Evolved Kettle rapid fire', 'Evolved Kettle rapid fire', 1, 0, 0, 1, '', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 10000, 7000, 1, 0, 20000, 1000, 0, 100000, 10000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4000:100000'),
    (3953, 1, 'g1', 39, 1, 'Evolved Kettle shrimp ring', 'Evolved Kettle shrimp ring', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 20000, 7000, 1, 0, 20000, 3000, 0, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3500:8:50000'),
    (3954, 1, 'g1', 39, 1, 'Evolved Kettle beam', 'Evolved Kettle beam', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 10000, 8000, 1, 0, 20000, 1000, 0, 0, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2500:60000');

-- The pineapple wand 152 evolving into 153 with the max-HP support skill 6, on the fire wand's
-- design. Its effects (15201 to 15205, 15301): versatile the spawn distance in front of the owner
-- and the bullet's spin in degrees a frame (x 10000); sub-effects 15250 (the explosion of every
-- level of 152), 15350 (the evolved explosion), 15351 (the legend-rare buff's poison explosion)
-- and 15352 (the gods-rare buff's ring).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (152, 1, 'g1', 3, 'Pineapple Wand', 'Shoots spinning pineapples that explode where they end.', 5, 153, 6, 0),
    (153, 1, 'g1', 4, 'Golden Pineapple Wand', 'Shoots big spinning pineapples.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (15201, 1, 'g1', 152, 1, 'Pineapple Wand Lv1', 'Shoots 1 pineapple.', 1, 0, 0, 0, '15250', 3, 10, 0, 1, 1, 1, 1, 5000, 0, 15000, 12000, 1, 0, 20000, 2000, 1, 35000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:60000'),
    (15202, 1, 'g1', 152, 2, 'Pineapple Wand Lv2', 'Shoots 1 pineapple.', 1, 0, 0, 0, '15250', 3, 10, 0, 1, 1, 1, 1, 5000, 0, 15000, 14000, 1, 0, 19000, 2000, 1, 35000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:60000'),
    (15203, 1, 'g1', 152, 3, 'Pineapple Wand Lv3', 'Shoots 2 pineapples.', 1, 0, 0, 0, '15250', 3, 10, 0, 2, 1, 1, 1, 5000, 0, 15000, 15000, 1, 0, 18000, 2000, 1, 35000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:60000'),
    (15204, 1, 'g1', 152, 4, 'Pineapple Wand Lv4', 'Shoots 2 pineapples.', 1, 0, 0, 0, '15250', 3, 10, 0, 2, 1, 1, 1, 5000, 0, 15000, 17000, 1, 0, 17000, 2000, 1, 35000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:60000'),
    (15205, 1, 'g1', 152, 5, 'Pineapple Wand Lv5', 'Shoots 3 pineapples.', 1, 0, 0, 0, '15250', 3, 10, 0, 3, 1, 1, 1, 5000, 0, 15000, 18000, 1, 0, 16000, 2000, 1, 35000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:60000'),
    (15250, 1, 'g1', 152, 1, 'Pineapple Wand explosion', 'The pineapple explodes.', 1, 0, 0, 1, '', 3, 10, 0, 1, 0, 1, 1, 10000, 0, 5000, 10000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15301, 1, 'g1', 153, 1, 'Golden Pineapple Wand', 'Shoots 3 big pineapples.', 1, 0, 0, 0, '15350:15351:15352', 3, 20, 0, 3, 1, 1, 1, 5000, 0, 15000, 25000, 1, 0, 15000, 2000, 1, 40000, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6000:-80000'),
    (15350, 1, 'g1', 153, 1, 'Golden Pineapple Wand explosion', 'The pineapple explodes.', 1, 0, 0, 1, '', 3, 20, 0, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 0, 0, 12000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15351, 1, 'g1', 153, 1, 'Golden Pineapple Wand poison explosion', 'An explosion that poisons.', 5, 5, 0, 1, '', 3, 20, 0, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 0, 0, 15000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (15352, 1, 'g1', 153, 1, 'Golden Pineapple Wand shockwave', 'A ring of juice around the wielder.', 1, 0, 0, 1, '', 3, 20, 0, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 30000, 0, 0, 0, 25000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, '');

-- The flame scythe 82 evolving into 83 with the max-HP support skill 6. Its effects (8201 to
-- 8205, 8301): scythes flying through everything (penetration 0) at speed_rate, versatile the speed
-- inside a boss (x 10000); sub-effects of 83: 8350 the legend-rare buff's bonus scythes (versatile
-- their start delay in seconds and their speed inside a boss, x 10000) and 8351 the gods-rare buff's
-- ring (speed_rate in degrees a frame, forward_position_offset its radius, cool_time after it has
-- gone).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (82, 1, 'g1', 3, 'Flame Scythe', 'Throws burning scythes that cut through everything.', 5, 83, 6, 0),
    (83, 1, 'g1', 4, 'Inferno Scythe', 'Throws big burning scythes.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (8201, 1, 'g1', 82, 1, 'Flame Scythe Lv1', 'Throws 1 scythe.', 1, 0, 0, 0, '', 1, 10, 0, 1, 0, 1, 1, 5000, 0, 20000, 10000, 1, 0, 25000, 3000, 1, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (8202, 1, 'g1', 82, 2, 'Flame Scythe Lv2', 'Throws 1 scythe.', 1, 0, 0, 0, '', 1, 10, 0, 1, 0, 1, 1, 5000, 0, 20000, 12000, 1, 0, 24000, 3000, 1, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (8203, 1, 'g1', 82, 3, 'Flame Scythe Lv3', 'Throws 2 scythes.', 1, 0, 0, 0, '', 1, 10, 0, 2, 0, 1, 1, 5000, 0, 20000, 13000, 1, 0, 23000, 3000, 1, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (8204, 1, 'g1', 82, 4, 'Flame Scythe Lv4', 'Throws 2 scythes.', 1, 0, 0, 0, '', 1, 10, 0, 2, 0, 1, 1, 5000, 0, 20000, 15000, 1, 0, 22000, 3000, 1, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (8205, 1, 'g1', 82, 5, 'Flame Scythe Lv5', 'Throws 3 scythes.', 1, 0, 0, 0, '', 1, 10, 0, 3, 0, 1, 1, 5000, 0, 20000, 16000, 1, 0, 21000, 3000, 1, 50000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (8301, 1, 'g1', 83, 1, 'Inferno Scythe', 'Throws 2 big scythes.', 1, 0, 0, 0, '8350:8351', 1, 20, 0, 2, 0, 1, 1, 5000, 0, 20000, 22000, 1, 0, 20000, 3000, 1, 60000, 13000, 6000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '20000'),
    (8350, 1, 'g1', 83, 1, 'Inferno Scythe bonus scythes', 'Small scythes after each big one.', 1, 0, 0, 1, '', 1, 10, 0, 3, 0, 1, 1, 5000, 0, 15000, 8000, 1, 0, 0, 0, 0, 60000, 8000, 3000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2000:10000'),
    (8351, 1, 'g1', 83, 1, 'Inferno Scythe ring', 'Scythes circling the wielder.', 1, 0, 0, 1, '', 1, 10, 0, 4, 0, 1, 1, 5000, 0, 0, 8000, 1, 0, 30000, 0, 0, 30000, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The penetrating arrow 34 evolving into 35 with the max-HP support skill 6, and its resonance
-- form 162. Versatile of 3401 to 3405 and 3501: arrows a volley, the arc's width in degrees, its
-- radius and the seconds between two arrows (the last two x 10000); RepeatTime between volleys.
-- Sub-effects of 3501: 3550 the big arrow (versatile its speed inside a boss, the vacuum's force
-- and radius), 3551 the legend-rare buff's random rains (RangeRate around the owner), 3552 the
-- gods-rare buff's target-following rains (RangeRate their detect radius). The resonance row 16201
-- drops the random rains 16251; 16250 stands at the big arrow's place, which it does not shoot.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (34, 1, 'g1', 3, 'Penetrating Arrow', 'Shoots volleys of arrows that fly through everything.', 5, 35, 6, 0),
    (35, 1, 'g1', 4, 'Tempest Bow', 'Shoots volleys of light arrows and a big arrow.', 1, 0, 0, 0),
    (162, 1, 'g1', 7, 'Arrow Resonance', 'Arrows rain around the wielder.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (3401, 1, 'g1', 34, 1, 'Penetrating Arrow Lv1', 'Shoots 2 arrows.', 1, 0, 0, 0, '', 3, 10, 0, 1, 0, 1, 1, 5000, 0, 15000, 9000, 1, 0, 20000, 6000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:30:5000:500'),
    (3402, 1, 'g1', 34, 2, 'Penetrating Arrow Lv2', 'Shoots 2 arrows.', 1, 0, 0, 0, '', 3, 10, 0, 1, 0, 1, 1, 5000, 0, 15000, 10000, 1, 0, 19000, 6000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:30:5000:500'),
    (3403, 1, 'g1', 34, 3, 'Penetrating Arrow Lv3', 'Shoots 3 arrows.', 1, 0, 0, 0, '', 3, 10, 0, 1, 0, 1, 1, 5000, 0, 15000, 11000, 1, 0, 18000, 6000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:60:5000:500'),
    (3404, 1, 'g1', 34, 4, 'Penetrating Arrow Lv4', 'Shoots 3 arrows twice.', 1, 0, 0, 0, '', 3, 10, 0, 2, 0, 1, 1, 5000, 0, 15000, 12000, 1, 0, 17000, 6000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:60:5000:500'),
    (3405, 1, 'g1', 34, 5, 'Penetrating Arrow Lv5', 'Shoots 4 arrows twice.', 1, 0, 0, 0, '', 3, 10, 0, 2, 0, 1, 1, 5000, 0, 15000, 13000, 1, 0, 16000, 6000, 1, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:100:5000:500'),
    (3501, 1, 'g1', 35, 1, 'Tempest Bow', 'Shoots 4 light arrows twice and a big arrow.', 1, 0, 0, 0, '3550:3551:3552', 3, 20, 0, 2, 0, 1, 1, 5000, 0, 15000, 18000, 1, 0, 16000, 6000, 1, 90000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:100:6000:400'),
    (3550, 1, 'g1', 35, 1, 'Tempest Bow big arrow', 'A big arrow that pulls enemies in.', 1, 0, 0, 1, '', 3, 20, 0, 1, 0, 1, 1, 5000, 0, 30000, 20000, 1, 0, 0, 0, 0, 40000, 20000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '20000:3000:25000'),
    (3551, 1, 'g1', 35, 1, 'Tempest Bow arrow rain', 'Arrows rain around the wielder.', 1, 0, 0, 1, '', 3, 10, 0, 3, 0, 1, 1, 3000, 0, 20000, 8000, 1, 0, 30000, 2000, 0, 0, 15000, 0, 10000, 30000, 0, 0, 0, 1, 0, 0, 0, ''),
    (3552, 1, 'g1', 35, 1, 'Tempest Bow following rain', 'Arrow rains that chase enemies.', 1, 0, 0, 1, '', 3, 10, 0, 3, 0, 1, 1, 3000, 0, 30000, 8000, 1, 0, 30000, 1000, 0, 30000, 12000, 0, 10000, 60000, 0, 0, 0, 1, 0, 0, 0, ''),
    (16201, 1, 'g1', 162, 1, 'Arrow Resonance', 'Arrows rain around the wielder.', 1, 0, 0, 0, '16250:16251', 3, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 15000, 0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (16250, 1, 'g1', 162, 1, 'Arrow Resonance unused big arrow', 'Not shot by the resonance.', 1, 0, 0, 1, '', 3, 0, 0, 1, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 0, ''),
    (16251, 1, 'g1', 162, 1, 'Arrow Resonance rain', 'Arrows rain around the wielder.', 1, 0, 0, 1, '', 3, 10, 0, 2, 0, 1, 1, 3000, 0, 20000, 6000, 1, 0, 15000, 0, 0, 0, 12000, 0, 10000, 5000, 0, 0, 0, 1, 0, 0, 0, '');
-- The magnetic device 135 evolving into 136 with the attack-power skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (135, 1, 'g1', 1, 'Magnetic Device', 'Drops magnetic devices linked by electric currents.', 5, 136, 8, 0),
    (136, 1, 'g1', 5, 'Magnetic Storm', 'Devices linked by currents that send out magnetic waves.', 1, 0, 0, 0);
-- Their effects (13501 to 13505, 13601): SkillNum devices a volley, RepeatTime apart, as many active
-- at once, each living LifeTime; versatile: ExplosionStartDelaySecond and BrinkEffectScaleRate (x
-- 10000). Sub-effects two a level from 13550: the current (LifeTime drawn, CoolTime between) and the
-- explosion; the evolved 13650 to 13652 add the wave (StartDelaySecond x 10000, CoolTime between
-- waves, growing to ScaleRate over its LifeTime).
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (13501, 1, 'g1', 135, 1, 'Magnetic Device Lv1', 'Drops magnetic devices, 2 active at once, linked by currents.', 1, 0, 0, 0, '13550:13551', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:10000'),
    (13502, 1, 'g1', 135, 2, 'Magnetic Device Lv2', 'Drops magnetic devices, 2 active at once, linked by currents.', 1, 0, 0, 0, '13552:13553', 0, 10, 5, 2, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:10000'),
    (13503, 1, 'g1', 135, 3, 'Magnetic Device Lv3', 'Drops magnetic devices, 3 active at once, linked by currents.', 1, 0, 0, 0, '13554:13555', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:10000'),
    (13504, 1, 'g1', 135, 4, 'Magnetic Device Lv4', 'Drops magnetic devices, 3 active at once, linked by currents.', 1, 0, 0, 0, '13556:13557', 0, 10, 5, 3, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:10000'),
    (13505, 1, 'g1', 135, 5, 'Magnetic Device Lv5', 'Drops magnetic devices, 4 active at once, linked by currents.', 1, 0, 0, 0, '13558:13559', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:10000'),
    (13601, 1, 'g1', 136, 1, 'Evolved Magnetic Device', 'Drops 4 magnetic devices linked by currents that send out magnetic waves.', 1, 0, 0, 0, '13650:13651:13652', 0, 10, 5, 4, 0, 1, 1, 5000, 0, 60000, 1000, 1, 0, 30000, 5000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000:12000'),
    (13550, 1, 'g1', 135, 1, 'Magnetic Device Lv1 current', 'Magnetic Device Lv1 current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 2500, 1, 0, 20000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13551, 1, 'g1', 135, 1, 'Magnetic Device Lv1 explosion', 'Magnetic Device Lv1 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13552, 1, 'g1', 135, 2, 'Magnetic Device Lv2 current', 'Magnetic Device Lv2 current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 2750, 1, 0, 20000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13553, 1, 'g1', 135, 2, 'Magnetic Device Lv2 explosion', 'Magnetic Device Lv2 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 16000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13554, 1, 'g1', 135, 3, 'Magnetic Device Lv3 current', 'Magnetic Device Lv3 current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 3000, 1, 0, 20000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13555, 1, 'g1', 135, 3, 'Magnetic Device Lv3 explosion', 'Magnetic Device Lv3 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 17000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13556, 1, 'g1', 135, 4, 'Magnetic Device Lv4 current', 'Magnetic Device Lv4 current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 3250, 1, 0, 20000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13557, 1, 'g1', 135, 4, 'Magnetic Device Lv4 explosion', 'Magnetic Device Lv4 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 18000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13558, 1, 'g1', 135, 5, 'Magnetic Device Lv5 current', 'Magnetic Device Lv5 current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 3500, 1, 0, 20000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13559, 1, 'g1', 135, 5, 'Magnetic Device Lv5 explosion', 'Magnetic Device Lv5 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 19000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13650, 1, 'g1', 136, 1, 'Evolved Magnetic Device current', 'Evolved Magnetic Device current', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 3000, 0, 30000, 4000, 1, 0, 15000, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13651, 1, 'g1', 136, 1, 'Evolved Magnetic Device explosion', 'Evolved Magnetic Device explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 22000, 1, 0, 0, 0, 1, 0, 25000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13652, 1, 'g1', 136, 1, 'Evolved Magnetic Device wave', 'Evolved Magnetic Device wave', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 10000, 5000, 1, 0, 20000, 0, 1, 0, 40000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000');

-- The lock-on missile 137 evolving into 138 with the attack-power skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (137, 1, 'g1', 1, 'Lock-on Missile', 'Locks on to enemies while standing still and fires homing missiles.', 5, 138, 8, 0),
    (138, 1, 'g1', 5, 'Rainbow Missiles', 'Locks on in a circle and fires missiles in three colours.', 1, 0, 0, 0);
-- Their effects (13701 to 13705, 13801): a scope ForwardPositionOffset ahead, CoolTime after each
-- volley; versatile: MaximumLockCount, LockonRangeRate, LockonStartDelaySecond (frames),
-- MultiLockonStartDelaySecond, TotalLockOnTime, SpreadAngle, ShotOffset, ShotIntervalSecond,
-- AngleOffset and InitialSpeed (x 10000 but the counts and angles). Sub-effects three a level from
-- 13750: the marker, the missile (its flight LifeTime) and the explosion; the evolved 13850 to 13852.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (13701, 1, 'g1', 137, 1, 'Lock-on Missile Lv1', 'Locks on up to 3 times while standing still, then fires homing missiles.', 1, 0, 0, 0, '13750:13751:13752', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 20000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:40000:100000:5000:20000:60:10000:500:45:2000'),
    (13702, 1, 'g1', 137, 2, 'Lock-on Missile Lv2', 'Locks on up to 3 times while standing still, then fires homing missiles.', 1, 0, 0, 0, '13753:13754:13755', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 20000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:40000:100000:5000:20000:60:10000:500:45:2000'),
    (13703, 1, 'g1', 137, 3, 'Lock-on Missile Lv3', 'Locks on up to 4 times while standing still, then fires homing missiles.', 1, 0, 0, 0, '13756:13757:13758', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 20000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:40000:100000:5000:20000:60:10000:500:45:2000'),
    (13704, 1, 'g1', 137, 4, 'Lock-on Missile Lv4', 'Locks on up to 4 times while standing still, then fires homing missiles.', 1, 0, 0, 0, '13759:13760:13761', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 20000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '4:40000:100000:5000:20000:60:10000:500:45:2000'),
    (13705, 1, 'g1', 137, 5, 'Lock-on Missile Lv5', 'Locks on up to 5 times while standing still, then fires homing missiles.', 1, 0, 0, 0, '13762:13763:13764', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 20000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5:40000:100000:5000:20000:60:10000:500:45:2000'),
    (13801, 1, 'g1', 138, 1, 'Evolved Lock-on Missile', 'Locks on up to 6 times in a circle, then fires homing missiles in three colours.', 1, 0, 0, 0, '13850:13851:13852', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 1, 1, 0, 15000, 0, 1, 0, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:80000:100000:4000:30000:90:10000:500:45:2000'),
    (13750, 1, 'g1', 137, 1, 'Lock-on Missile Lv1 marker', 'Lock-on Missile Lv1 marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13751, 1, 'g1', 137, 1, 'Lock-on Missile Lv1 missile', 'Lock-on Missile Lv1 missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13752, 1, 'g1', 137, 1, 'Lock-on Missile Lv1 explosion', 'Lock-on Missile Lv1 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 12000, 1, 0, 0, 0, 1, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13753, 1, 'g1', 137, 2, 'Lock-on Missile Lv2 marker', 'Lock-on Missile Lv2 marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13754, 1, 'g1', 137, 2, 'Lock-on Missile Lv2 missile', 'Lock-on Missile Lv2 missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13755, 1, 'g1', 137, 2, 'Lock-on Missile Lv2 explosion', 'Lock-on Missile Lv2 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 13000, 1, 0, 0, 0, 1, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13756, 1, 'g1', 137, 3, 'Lock-on Missile Lv3 marker', 'Lock-on Missile Lv3 marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13757, 1, 'g1', 137, 3, 'Lock-on Missile Lv3 missile', 'Lock-on Missile Lv3 missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13758, 1, 'g1', 137, 3, 'Lock-on Missile Lv3 explosion', 'Lock-on Missile Lv3 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 14000, 1, 0, 0, 0, 1, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13759, 1, 'g1', 137, 4, 'Lock-on Missile Lv4 marker', 'Lock-on Missile Lv4 marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13760, 1, 'g1', 137, 4, 'Lock-on Missile Lv4 missile', 'Lock-on Missile Lv4 missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13761, 1, 'g1', 137, 4, 'Lock-on Missile Lv4 explosion', 'Lock-on Missile Lv4 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 15000, 1, 0, 0, 0, 1, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13762, 1, 'g1', 137, 5, 'Lock-on Missile Lv5 marker', 'Lock-on Missile Lv5 marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13763, 1, 'g1', 137, 5, 'Lock-on Missile Lv5 missile', 'Lock-on Missile Lv5 missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13764, 1, 'g1', 137, 5, 'Lock-on Missile Lv5 explosion', 'Lock-on Missile Lv5 explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 16000, 1, 0, 0, 0, 1, 0, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13850, 1, 'g1', 138, 1, 'Evolved Lock-on Missile marker', 'Evolved Lock-on Missile marker', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13851, 1, 'g1', 138, 1, 'Evolved Lock-on Missile missile', 'Evolved Lock-on Missile missile', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 5000, 0, 7000, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (13852, 1, 'g1', 138, 1, 'Evolved Lock-on Missile explosion', 'Evolved Lock-on Missile explosion', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 5000, 18000, 1, 0, 0, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The flash 66 evolving into 67 with the attack-power skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (66, 1, 'g1', 1, 'Flash', 'Charges up and bursts a fan of light in front.', 5, 67, 8, 0),
    (67, 1, 'g1', 5, 'Solar Flash', 'Charges up longer and bursts great fans of light.', 1, 0, 0, 0);
-- Their effects (6601 to 6605, 6701): SkillNum flashes a volley ForwardPositionOffset in front of the
-- owner, each hitting for its LifeTime, then RepeatTime; versatile: ChargeEffectScale (x 10000). The
-- blow-ups 6650 to 6654 and 6750, one a level, follow each flash for their own LifeTime.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (6601, 1, 'g1', 66, 1, 'Flash Lv1', 'Charges up and bursts a fan of light in front, 1 a volley.', 1, 0, 0, 0, '6650', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 3000, 8000, 1, 0, 25000, 10000, 1, 0, 30000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (6602, 1, 'g1', 66, 2, 'Flash Lv2', 'Charges up and bursts a fan of light in front, 1 a volley.', 1, 0, 0, 0, '6651', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 3000, 9000, 1, 0, 25000, 10000, 1, 0, 30000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (6603, 1, 'g1', 66, 3, 'Flash Lv3', 'Charges up and bursts a fan of light in front, 2 a volley.', 1, 0, 0, 0, '6652', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 3000, 10000, 1, 0, 25000, 10000, 1, 0, 30000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (6604, 1, 'g1', 66, 4, 'Flash Lv4', 'Charges up and bursts a fan of light in front, 2 a volley.', 1, 0, 0, 0, '6653', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 3000, 11000, 1, 0, 25000, 10000, 1, 0, 30000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (6605, 1, 'g1', 66, 5, 'Flash Lv5', 'Charges up and bursts a fan of light in front, 2 a volley.', 1, 0, 0, 0, '6654', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 3000, 12000, 1, 0, 25000, 10000, 1, 0, 30000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (6701, 1, 'g1', 67, 1, 'Evolved Flash', 'Charges up longer and bursts 3 great fans of light in front.', 1, 0, 0, 0, '6750', 0, 10, 5, 3, 0, 1, 1, 2000, 0, 3000, 15000, 1, 0, 20000, 10000, 1, 0, 40000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (6650, 1, 'g1', 66, 1, 'Flash Lv1 blow-up', 'Flash Lv1 blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 12000, 1, 0, 0, 0, 1, 0, 35000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6651, 1, 'g1', 66, 2, 'Flash Lv2 blow-up', 'Flash Lv2 blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 13000, 1, 0, 0, 0, 1, 0, 35000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6652, 1, 'g1', 66, 3, 'Flash Lv3 blow-up', 'Flash Lv3 blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 14000, 1, 0, 0, 0, 1, 0, 35000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6653, 1, 'g1', 66, 4, 'Flash Lv4 blow-up', 'Flash Lv4 blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 15000, 1, 0, 0, 0, 1, 0, 35000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6654, 1, 'g1', 66, 5, 'Flash Lv5 blow-up', 'Flash Lv5 blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 16000, 1, 0, 0, 0, 1, 0, 35000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (6750, 1, 'g1', 67, 1, 'Evolved Flash blow-up', 'Evolved Flash blow-up', 1, 0, 0, 1, '', 0, 10, 5, 1, 0, 1, 1, 10000, 0, 2000, 20000, 1, 0, 0, 0, 1, 0, 45000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The focus laser 109 evolving into 110 with the attack-power skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (109, 1, 'g1', 1, 'Focus Laser', 'Light balls behind you beam lasers at the nearest enemies.', 5, 110, 8, 0),
    (110, 1, 'g1', 5, 'Prism Laser', 'Three light balls beam a storm of lasers at the nearest enemies.', 1, 0, 0, 0);
-- Their effects (10901 to 10905, 11001): SkillNum light balls behind the owner, each a volley of
-- LaserCount lasers RepeatTime apart living LifeTime, then CoolTime; versatile: LightBallOffsetX,
-- LightBallOffsetY, LightBallScaleRate (x 10000), LaserCount, LaserMaxRange, HitEffectScale,
-- MinimumShotSec (x 10000).
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (10901, 1, 'g1', 109, 1, 'Focus Laser Lv1', 'A light ball beams 2 lasers at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 20000, 3000, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:2:60000:10000:5000'),
    (10902, 1, 'g1', 109, 2, 'Focus Laser Lv2', 'A light ball beams 3 lasers at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 20000, 3500, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:3:60000:10000:5000'),
    (10903, 1, 'g1', 109, 3, 'Focus Laser Lv3', 'Two light balls beam 3 lasers each at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 20000, 3500, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:3:60000:10000:5000'),
    (10904, 1, 'g1', 109, 4, 'Focus Laser Lv4', 'Two light balls beam 3 lasers each at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 20000, 4000, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:3:70000:10000:5000'),
    (10905, 1, 'g1', 109, 5, 'Focus Laser Lv5', 'Two light balls beam 4 lasers each at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 20000, 4500, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:4:70000:10000:5000'),
    (11001, 1, 'g1', 110, 1, 'Evolved Focus Laser', 'Three light balls beam 3 lasers each at the nearest enemies.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 2000, 0, 20000, 5000, 1, 0, 15000, 1000, 1, 0, 4000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:10000:3:80000:10000:5000');

-- The water sword 72 evolving into 73 with the max-HP support skill 6. Its effects (7201 to 7205,
-- 7301): SkillNum slashes on the wielder, versatile the slash's start delay (frames), its playback
-- ratio (x 10000), the shockwaves' front distance (x 10000) and start delay (frames); level 5 and
-- the evolved kind shoot shockwaves after each slash (7255, 7350: SkillNum RepeatTime apart at
-- speed_rate). Sub-effects of 73: 7350 the shockwaves, 7351 the big slash, 7352 the big slashes under
-- the legend-rare or gods-rare buff, 7353 the standing slash the gods-rare buff leaves.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (72, 1, 'g1', 3, 'Water Sword', 'Swings slashes of water around the wielder.', 5, 73, 6, 0),
    (73, 1, 'g1', 4, 'Aqua Cyclone', 'Swings slashes with shockwaves and big circular slashes.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (7201, 1, 'g1', 72, 1, 'Water Sword Lv1', 'Swings 1 water slash.', 1, 0, 0, 0, '', 2, 10, 0, 1, 0, 1, 1, 2000, 0, 4000, 10000, 1, 0, 21500, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:12000:0:0'),
    (7202, 1, 'g1', 72, 2, 'Water Sword Lv2', 'Swings 1 water slash.', 1, 0, 0, 0, '', 2, 10, 0, 1, 0, 1, 1, 2000, 0, 4000, 12000, 1, 0, 21000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:12000:0:0'),
    (7203, 1, 'g1', 72, 3, 'Water Sword Lv3', 'Swings 2 water slashes.', 1, 0, 0, 0, '', 2, 10, 0, 2, 0, 1, 1, 2000, 0, 4000, 13000, 1, 0, 20500, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:12000:0:0'),
    (7204, 1, 'g1', 72, 4, 'Water Sword Lv4', 'Swings 2 water slashes.', 1, 0, 0, 0, '', 2, 10, 0, 2, 0, 1, 1, 2000, 0, 4000, 15000, 1, 0, 20000, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:12000:0:0'),
    (7205, 1, 'g1', 72, 5, 'Water Sword Lv5', 'Swings 3 water slashes and a shockwave after each.', 1, 0, 0, 0, '7255', 2, 10, 0, 3, 0, 1, 1, 2000, 0, 4000, 16000, 1, 0, 19500, 3000, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:12000:0:0'),
    (7301, 1, 'g1', 73, 1, 'Aqua Cyclone', 'Swings 3 slashes with shockwaves and a big circular slash.', 1, 0, 0, 0, '7350:7351:7352:7353', 2, 20, 0, 3, 0, 1, 1, 2000, 0, 4000, 22000, 1, 0, 18000, 3000, 1, 0, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '6:15000:0:0'),
    (7255, 1, 'g1', 72, 5, 'Water Sword Lv5 shockwave', 'A shockwave shot ahead of the slash.', 1, 0, 0, 1, '', 2, 10, 0, 1, 0, 1, 1, 5000, 0, 10000, 8000, 1, 0, 0, 1000, 0, 80000, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:15000:8'),
    (7350, 1, 'g1', 73, 1, 'Aqua Cyclone shockwave', 'Shockwaves shot ahead of each slash.', 1, 0, 0, 1, '', 2, 10, 0, 2, 0, 1, 1, 5000, 0, 10000, 10000, 1, 0, 0, 1000, 0, 90000, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:15000:8'),
    (7351, 1, 'g1', 73, 1, 'Aqua Cyclone big slash', 'A big circular slash around the wielder.', 1, 0, 0, 1, '', 2, 20, 0, 1, 0, 1, 1, 3000, 0, 15000, 15000, 1, 0, 40000, 0, 0, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7352, 1, 'g1', 73, 1, 'Aqua Cyclone rolling slash', 'Two big circular slashes under the rarity buffs.', 1, 0, 0, 1, '', 2, 20, 0, 2, 0, 1, 1, 3000, 0, 20000, 18000, 1, 0, 40000, 10000, 0, 0, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7353, 1, 'g1', 73, 1, 'Aqua Cyclone standing slash', 'A big slash left where the last one ended.', 1, 0, 0, 1, '', 2, 20, 0, 1, 0, 1, 1, 3000, 0, 20000, 15000, 1, 0, 0, 0, 0, 0, 12000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The focus heal 133 evolving into 134 with the max-HP skill 6.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (133, 1, 'g1', 1, 'Focus Heal', 'Light balls behind you beam heal lasers at the nearest team-mates.', 5, 134, 6, 0),
    (134, 1, 'g1', 5, 'Prism Heal', 'Three light balls beam heal lasers that also raise attack.', 1, 0, 0, 0);
-- Their effects (13301 to 13305, 13401): SkillNum light balls behind the owner, each a volley of
-- LaserCount heal lasers RepeatTime apart living LifeTime, then CoolTime; each laser heals its
-- team-mate EffectiveRate of its maximum HP every hit_repeat_sec, the evolved one buffs (1, attack
-- up) the healed and the healer; versatile: LightBallOffsetX, LightBallOffsetY, LightBallScaleRate
-- (x 10000), LaserCount, LaserMaxRange, HitEffectScale, MinimumShotSec, SelfHealHPRate,
-- SelfHealHPIntervalSec (x 10000).
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (13301, 1, 'g1', 133, 1, 'Focus Heal Lv1', 'A light ball beams 1 heal laser at the nearest team-mate.', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 1, 1, 10000, 0, 30000, 300, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:1:60000:10000:5000:100:30000'),
    (13302, 1, 'g1', 133, 2, 'Focus Heal Lv2', 'A light ball beams 2 heal lasers at the nearest team-mates.', 1, 0, 0, 0, '', 0, 0, 0, 1, 0, 1, 1, 10000, 0, 30000, 300, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:2:60000:10000:5000:100:30000'),
    (13303, 1, 'g1', 133, 3, 'Focus Heal Lv3', 'Two light balls beam 2 heal lasers each at the nearest team-mates.', 1, 0, 0, 0, '', 0, 0, 0, 2, 0, 1, 1, 10000, 0, 30000, 350, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:2:60000:10000:5000:150:30000'),
    (13304, 1, 'g1', 133, 4, 'Focus Heal Lv4', 'Two light balls beam 2 heal lasers each at the nearest team-mates.', 1, 0, 0, 0, '', 0, 0, 0, 2, 0, 1, 1, 10000, 0, 30000, 400, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:2:70000:10000:5000:150:25000'),
    (13305, 1, 'g1', 133, 5, 'Focus Heal Lv5', 'Two light balls beam 3 heal lasers each at the nearest team-mates.', 1, 0, 0, 0, '', 0, 0, 0, 2, 0, 1, 1, 10000, 0, 30000, 450, 1, 0, 20000, 1000, 1, 0, 3000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:8000:3:70000:10000:5000:200:25000'),
    (13401, 1, 'g1', 134, 1, 'Evolved Focus Heal', 'Three light balls beam 3 heal lasers each and raise the attack of the healed and the healer.', 1, 0, 1, 0, '', 0, 0, 0, 3, 0, 1, 1, 10000, 0, 30000, 500, 1, 0, 15000, 1000, 1, 0, 4000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '5000:10000:10000:3:80000:10000:5000:200:20000');

-- The wood battle axe 78 evolving into 79 with the attack support skill 8. Its effects (7801 to
-- 7805, 7901): SkillNum swings ForwardPositionOffset ahead, versatile the swing's start delay
-- (frames); each normal level's sub-effect (7851 to 7855) is the swing's shockwaves. Sub-effects
-- of 79: 7950 the leaf stock (SkillNum leaves, refilled by versatile 1 every RepeatTime, circling
-- RangeRate out; versatile 2 the different-colour chance, 3 the wind's scale, 4 a leaf's scale, 5
-- the circling speed in degrees a frame, x 10000) and a normal leaf's shot, 7951 a different-colour
-- leaf's shot, 7952 one under the gods-rare buff (versatile 6 the shot's range, 7 its delay in
-- seconds, x 10000).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (78, 1, 'g1', 3, 'Wood Battle Axe', 'Swings an axe that throws shockwaves.', 5, 79, 8, 0),
    (79, 1, 'g1', 4, 'Leaf Machinegun', 'Swings an axe and shoots the leaves circling the wielder.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (7801, 1, 'g1', 78, 1, 'Wood Battle Axe Lv1', 'Swings 1 axe.', 1, 0, 0, 0, '7851', 3, 10, 0, 1, 0, 1, 1, 0, 0, 3000, 12000, 1, 0, 20000, 3000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7802, 1, 'g1', 78, 2, 'Wood Battle Axe Lv2', 'Swings 1 axe.', 1, 0, 0, 0, '7852', 3, 10, 0, 1, 0, 1, 1, 0, 0, 3000, 14000, 1, 0, 19500, 3000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7803, 1, 'g1', 78, 3, 'Wood Battle Axe Lv3', 'Swings 2 axes.', 1, 0, 0, 0, '7853', 3, 10, 0, 2, 0, 1, 1, 0, 0, 3000, 15000, 1, 0, 19000, 3000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7804, 1, 'g1', 78, 4, 'Wood Battle Axe Lv4', 'Swings 2 axes.', 1, 0, 0, 0, '7854', 3, 10, 0, 2, 0, 1, 1, 0, 0, 3000, 17000, 1, 0, 18500, 3000, 1, 0, 11000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7805, 1, 'g1', 78, 5, 'Wood Battle Axe Lv5', 'Swings 3 axes.', 1, 0, 0, 0, '7855', 3, 10, 0, 3, 0, 1, 1, 0, 0, 3000, 18000, 1, 0, 18000, 3000, 1, 0, 12000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7901, 1, 'g1', 79, 1, 'Leaf Machinegun', 'Swings 2 axes and shoots its circling leaves.', 1, 0, 0, 0, '7950:7951:7952', 3, 20, 0, 2, 0, 1, 1, 0, 0, 3000, 24000, 1, 0, 16000, 3000, 1, 0, 12000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '8'),
    (7851, 1, 'g1', 78, 1, 'Wood Battle Axe Lv1 shockwave', 'A shockwave thrown at the nearest enemy.', 1, 0, 0, 1, '', 3, 10, 0, 1, 2, 1, 1, 0, 0, 12000, 8000, 1, 0, 0, 600, 0, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7852, 1, 'g1', 78, 2, 'Wood Battle Axe Lv2 shockwave', 'A shockwave thrown at the nearest enemy.', 1, 0, 0, 1, '', 3, 10, 0, 1, 2, 1, 1, 0, 0, 12000, 9000, 1, 0, 0, 600, 0, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7853, 1, 'g1', 78, 3, 'Wood Battle Axe Lv3 shockwave', 'Two shockwaves thrown at the nearest enemy.', 1, 0, 0, 1, '', 3, 10, 0, 2, 2, 1, 1, 0, 0, 12000, 9000, 1, 0, 0, 600, 0, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7854, 1, 'g1', 78, 4, 'Wood Battle Axe Lv4 shockwave', 'Two shockwaves thrown at the nearest enemy.', 1, 0, 0, 1, '', 3, 10, 0, 2, 3, 1, 1, 0, 0, 12000, 10000, 1, 0, 0, 600, 0, 90000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7855, 1, 'g1', 78, 5, 'Wood Battle Axe Lv5 shockwave', 'Two shockwaves thrown at the nearest enemy.', 1, 0, 0, 1, '', 3, 10, 0, 2, 3, 1, 1, 0, 0, 12000, 11000, 1, 0, 0, 600, 0, 100000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7950, 1, 'g1', 79, 1, 'Leaf Machinegun leaves', 'Up to 6 leaves circle the wielder, 2 more every 2 s.', 1, 0, 0, 1, '', 3, 10, 0, 6, 1, 1, 1, 5000, 0, 15000, 10000, 1, 0, 5000, 20000, 0, 120000, 10000, 5000, 10000, 15000, 0, 0, 1, 1, 0, 0, 0, '0:2:3000:10000:8000:30000:60000:2000'),
    (7951, 1, 'g1', 79, 1, 'Leaf Machinegun coloured leaf', 'A coloured leaf flies through walls.', 1, 0, 0, 1, '', 3, 15, 0, 1, 3, 1, 1, 0, 0, 15000, 15000, 1, 0, 0, 0, 0, 140000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:0:0:0:0:70000:1000'),
    (7952, 1, 'g1', 79, 1, 'Leaf Machinegun sacred leaf', 'A sacred leaf flies through walls and everything.', 1, 0, 0, 1, '', 3, 20, 0, 1, 0, 1, 1, 0, 0, 15000, 20000, 1, 0, 0, 0, 0, 160000, 14000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:0:0:0:0:80000:500');

-- The wood thunder rod 80 evolving into 81 with the attack support skill 8. Its effects (8001 to
-- 8005, 8101): SkillNum bolts ForwardPositionOffset out of the wielder at the nearest target.
-- Sub-effects of 81: 8150 the lightning balls (SkillNum placed each cycle RangeRate around the
-- wielder ScaleRate apart, versatile 0 the most alive and the most sparks of a ball), 8151 a
-- ball's bolts (a single versatile field: the reach stays 15), 8152 a ball's sparks; 8153 to 8155
-- the same under the gods-rare buff (the bolts' reach versatile 0, x 10000).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (80, 1, 'g1', 3, 'Wood Thunder Rod', 'Strikes the nearest enemy with lightning bolts.', 5, 81, 8, 0),
    (81, 1, 'g1', 4, 'Thunder Tree Rod', 'Strikes bolts and places lightning balls that strike on their own.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (8001, 1, 'g1', 80, 1, 'Wood Thunder Rod Lv1', 'Strikes 1 bolt.', 1, 0, 0, 0, '', 3, 10, 0, 1, 0, 1, 1, 0, 0, 5000, 12000, 1, 0, 16000, 2000, 1, 0, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8002, 1, 'g1', 80, 2, 'Wood Thunder Rod Lv2', 'Strikes 1 bolt.', 1, 0, 0, 0, '', 3, 10, 0, 1, 0, 1, 1, 0, 0, 5000, 14000, 1, 0, 15500, 2000, 1, 0, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8003, 1, 'g1', 80, 3, 'Wood Thunder Rod Lv3', 'Strikes 2 bolts.', 1, 0, 0, 0, '', 3, 10, 0, 2, 0, 1, 1, 0, 0, 5000, 15000, 1, 0, 15000, 2000, 1, 0, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8004, 1, 'g1', 80, 4, 'Wood Thunder Rod Lv4', 'Strikes 2 bolts.', 1, 0, 0, 0, '', 3, 10, 0, 2, 0, 1, 1, 0, 0, 5000, 17000, 1, 0, 14500, 2000, 1, 0, 11000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8005, 1, 'g1', 80, 5, 'Wood Thunder Rod Lv5', 'Strikes 3 bolts.', 1, 0, 0, 0, '', 3, 10, 0, 3, 0, 1, 1, 0, 0, 5000, 18000, 1, 0, 14000, 2000, 1, 0, 12000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8101, 1, 'g1', 81, 1, 'Thunder Tree Rod', 'Strikes 3 bolts and places lightning balls.', 1, 0, 0, 0, '8150:8151:8152:8153:8154:8155', 3, 20, 0, 3, 0, 1, 1, 0, 0, 5000, 22000, 1, 0, 13000, 2000, 1, 0, 12000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8150, 1, 'g1', 81, 1, 'Thunder Tree Rod ball', 'Two lightning balls around the wielder, at most 4.', 1, 0, 0, 1, '', 3, 10, 0, 2, 0, 1, 1, 5000, 0, 60000, 6000, 1, 0, 40000, 3000, 0, 0, 6000, 0, 10000, 40000, 0, 0, 1, 1, 0, 0, 0, '4'),
    (8151, 1, 'g1', 81, 1, 'Thunder Tree Rod ball bolt', 'A bolt from a ball at the nearest target within 15.', 1, 0, 0, 1, '', 3, 10, 0, 1, 0, 1, 1, 0, 0, 5000, 10000, 1, 0, 15000, 0, 0, 0, 8000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '80000'),
    (8152, 1, 'g1', 81, 1, 'Thunder Tree Rod spark', 'Three growing sparks around a ball.', 1, 0, 0, 1, '', 3, 10, 0, 3, 0, 1, 1, 3000, 0, 15000, 5000, 1, 0, 20000, 1000, 0, 0, 4000, 0, 10000, 20000, 0, 0, 1, 1, 0, 0, 0, ''),
    (8153, 1, 'g1', 81, 1, 'Thunder Tree Rod great ball', 'Three great lightning balls, at most 6.', 1, 0, 0, 1, '', 3, 20, 0, 3, 0, 1, 1, 5000, 0, 80000, 9000, 1, 0, 35000, 3000, 0, 0, 8000, 0, 10000, 45000, 0, 0, 1, 1, 0, 0, 0, '6'),
    (8154, 1, 'g1', 81, 1, 'Thunder Tree Rod great ball bolt', 'Two bolts from a great ball within 10.', 1, 0, 0, 1, '', 3, 20, 0, 2, 0, 1, 1, 0, 0, 5000, 14000, 1, 0, 12000, 1000, 0, 0, 9000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '100000:0'),
    (8155, 1, 'g1', 81, 1, 'Thunder Tree Rod great spark', 'Four growing sparks around a great ball.', 1, 0, 0, 1, '', 3, 20, 0, 4, 0, 1, 1, 3000, 0, 20000, 8000, 1, 0, 15000, 1000, 0, 0, 4000, 0, 10000, 25000, 0, 0, 1, 1, 0, 0, 0, '');

-- The scratch 131 evolving into 132 with the attack-power skill 8.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (131, 1, 'g1', 1, 'Scratch', 'Claws at the nearest enemy, lingering on bosses.', 5, 132, 8, 0),
    (132, 1, 'g1', 5, 'Cat Parade', 'A boss cat charges the nearest enemy, calling countless small cats.', 1, 0, 0, 0);
-- Their effects (13101 to 13105, 13201): SkillNum scratches (boss cats) a cycle RepeatTime apart at
-- the nearest target, each flying ForwardPositionOffset out of the owner at speed_rate for its
-- LifeTime, then CoolTime; versatile: SlowDownSpeedRate (x 10000, the speed inside a boss or an
-- elite), the evolved BossCatOffset (x 10000). The boss cat's small cats 13250: SkillNum volleys
-- RepeatTime apart, then CoolTime; versatile ShotCount, SpreadAngle (degrees), ShotIntarvalSecond
-- (x 10000); they start ForwardPositionOffset around the boss cat.
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (13101, 1, 'g1', 131, 1, 'Scratch Lv1', 'Claws 1 scratch at the nearest enemy.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 6000, 6000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (13102, 1, 'g1', 131, 2, 'Scratch Lv2', 'Claws 1 scratch at the nearest enemy.', 1, 0, 0, 0, '', 0, 10, 5, 1, 0, 1, 1, 2000, 0, 6000, 7000, 1, 0, 20000, 3000, 1, 60000, 10000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000'),
    (13103, 1, 'g1', 131, 3, 'Scratch Lv3', 'Claws 2 scratches at the nearest enemy.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 6000, 8000, 1, 0, 20000, 3000, 1, 60000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '12000'),
    (13104, 1, 'g1', 131, 4, 'Scratch Lv4', 'Claws 2 scratches at the nearest enemy.', 1, 0, 0, 0, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 6000, 9000, 1, 0, 18000, 3000, 1, 60000, 12000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '12000'),
    (13105, 1, 'g1', 131, 5, 'Scratch Lv5', 'Claws 3 scratches at the nearest enemy.', 1, 0, 0, 0, '', 0, 10, 5, 3, 0, 1, 1, 2000, 0, 6000, 10000, 1, 0, 18000, 3000, 1, 60000, 14000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000'),
    (13201, 1, 'g1', 132, 1, 'Cat Parade', 'A boss cat charges the nearest enemy, calling volleys of 3 small cats.', 1, 0, 0, 0, '13250', 0, 20, 5, 1, 0, 1, 1, 2000, 0, 30000, 12000, 1, 0, 20000, 5000, 1, 30000, 15000, 5000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '10000:5000'),
    (13250, 1, 'g1', 132, 1, 'Cat Parade small cats', 'Cat Parade small cats', 1, 0, 0, 1, '', 0, 10, 5, 2, 0, 1, 1, 2000, 0, 5000, 6000, 1, 0, 10000, 10000, 0, 80000, 10000, 20000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:90:1000');

-- The water crossbow 76 evolving into 77 with the attack support skill 8. Its effects (7601 to
-- 7605, 7701): SkillNum shots at the nearest target; versatile 0 the fish of a formation (above 3
-- a single fish), 1 the outer fish's spacing (x 10000); 77's versatile 2 the sunfish before a shark.
-- Sub-effects of 77: 7750 the shark, 7751 the red shark, 7752 the biting shark, 7753 the red
-- biting shark (versatile 3 to 8: the first bite's rate, the bite sets, their length, the bite
-- interval and the first bite's phase in s x 10000, the bite area's ratio), 7754 the whale
-- (versatile 0 its height over the wielder, 1 the blow's height, x 10000), 7755 the whale's blow.
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (76, 1, 'g1', 3, 'Water Crossbow', 'Shoots fish of water at the nearest enemy.', 5, 77, 8, 0),
    (77, 1, 'g1', 4, 'Big Fish Crossbow', 'Shoots sunfish and now and then a shark that bites where it hits.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (7601, 1, 'g1', 76, 1, 'Water Crossbow Lv1', 'Shoots 1 fish.', 1, 0, 0, 0, '', 2, 10, 0, 1, 1, 1, 1, 0, 0, 15000, 10000, 1, 0, 15000, 2000, 1, 120000, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '1:5000'),
    (7602, 1, 'g1', 76, 2, 'Water Crossbow Lv2', 'Shoots 2 fish side by side.', 1, 0, 0, 0, '', 2, 10, 0, 1, 1, 1, 1, 0, 0, 15000, 11000, 1, 0, 15000, 2000, 1, 120000, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:5000'),
    (7603, 1, 'g1', 76, 3, 'Water Crossbow Lv3', 'Shoots 2 volleys of 2 fish.', 1, 0, 0, 0, '', 2, 10, 0, 2, 1, 1, 1, 0, 0, 15000, 12000, 1, 0, 14500, 2000, 1, 120000, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '2:5000'),
    (7604, 1, 'g1', 76, 4, 'Water Crossbow Lv4', 'Shoots 2 volleys of 3 fish.', 1, 0, 0, 0, '', 2, 10, 0, 2, 1, 1, 1, 0, 0, 15000, 13000, 1, 0, 14000, 2000, 1, 130000, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:5000'),
    (7605, 1, 'g1', 76, 5, 'Water Crossbow Lv5', 'Shoots 3 volleys of 3 fish.', 1, 0, 0, 0, '', 2, 10, 0, 3, 1, 1, 1, 0, 0, 15000, 14000, 1, 0, 13500, 2000, 1, 130000, 11000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '3:6000'),
    (7701, 1, 'g1', 77, 1, 'Big Fish Crossbow', 'Shoots 2 sunfish a volley; a shark after every 3.', 1, 0, 0, 0, '7750:7751:7752:7753:7754:7755', 2, 20, 0, 2, 2, 1, 1, 0, 0, 18000, 20000, 1, 0, 13000, 2500, 1, 130000, 12000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:3'),
    (7750, 1, 'g1', 77, 1, 'Big Fish Crossbow shark', 'A shark that bites where it first hits.', 1, 0, 0, 1, '', 2, 20, 0, 1, 3, 1, 1, 0, 0, 20000, 25000, 1, 0, 0, 0, 1, 150000, 15000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7751, 1, 'g1', 77, 1, 'Big Fish Crossbow red shark', 'A rabid shark that bites where it first hits.', 1, 0, 0, 1, '', 2, 20, 0, 1, 5, 1, 1, 0, 0, 20000, 30000, 1, 0, 0, 0, 1, 160000, 16000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, ''),
    (7752, 1, 'g1', 77, 1, 'Big Fish Crossbow biting shark', 'Bites once hard, then keeps biting for 1.5 s.', 1, 0, 0, 1, '', 2, 10, 0, 1, 0, 1, 1, 2000, 0, 0, 8000, 1, 0, 0, 0, 1, 60000, 15000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:0:20000:1:15000:2000:3000:10000'),
    (7753, 1, 'g1', 77, 1, 'Big Fish Crossbow red biting shark', 'Bites, then chases the next enemy for 3 bite sets.', 1, 0, 0, 1, '', 2, 10, 0, 1, 0, 1, 1, 2000, 0, 0, 10000, 1, 0, 0, 0, 1, 90000, 16000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '0:0:0:25000:3:15000:2000:3000:12000'),
    (7754, 1, 'g1', 77, 1, 'Big Fish Crossbow whale', 'A whale floats 2 above the wielder.', 1, 0, 0, 1, '', 2, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '20000:30000'),
    (7755, 1, 'g1', 77, 1, 'Big Fish Crossbow whale blow', 'A water column 3 high from the whale.', 1, 0, 0, 1, '', 2, 20, 0, 1, 0, 1, 1, 3000, 0, 10000, 12000, 1, 0, 30000, 0, 1, 0, 20000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '');

-- The water gods chakram 123 evolving into 124 with the attack support skill 6. Its effects (12301
-- to 12305, 12401): SkillNum chakrams a volley at the target; versatile 0 the arc's height, 124's
-- versatile 1 the puppets' scale (x 10000). Sub-effects of 124: 12450 the small chakrams (versatile
-- 0 the hover in s x 10000, 1 the ring's size, 2 wall bounce when 1), 12451 the water road under
-- the rarity buff (versatile 0 the distance between pieces x 10000).
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (123, 1, 'g1', 3, 'Water Gods Chakram', 'Throws chakrams of water that loop back.', 5, 124, 6, 0),
    (124, 1, 'g1', 4, 'Sea God Chakram', 'Throws chakrams with puppets and sets rings of small chakrams.', 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, generation, skill_id, level, description, full_description, damage_type, in_game_buff_id, player_in_game_buff_id, is_sub_effect, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, penetration_count, range_category, range_setting, hit_repeat_sec, hit_stop_second, life_time, effective_rate, effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, erase_enemy_bullet_setting, damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, support_effect, multiple_add_effect, versatile_string_value) VALUES
    (12301, 1, 'g1', 123, 1, 'Water Gods Chakram Lv1', 'Throws 1 chakram.', 1, 0, 0, 0, '', 2, 10, 0, 1, 0, 1, 1, 3000, 0, 12000, 9000, 1, 0, 16000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '20000'),
    (12302, 1, 'g1', 123, 2, 'Water Gods Chakram Lv2', 'Throws 1 wider chakram.', 1, 0, 0, 0, '', 2, 10, 0, 1, 0, 1, 1, 3000, 0, 12000, 10000, 1, 0, 15000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000'),
    (12303, 1, 'g1', 123, 3, 'Water Gods Chakram Lv3', 'Throws 2 chakrams, one each side.', 1, 0, 0, 0, '', 2, 10, 0, 2, 0, 1, 1, 3000, 0, 12000, 11000, 1, 0, 15000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000'),
    (12304, 1, 'g1', 123, 4, 'Water Gods Chakram Lv4', 'Throws 2 chakrams, one each side.', 1, 0, 0, 0, '', 2, 10, 0, 2, 0, 1, 1, 3000, 0, 12000, 12000, 1, 0, 14000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '25000'),
    (12305, 1, 'g1', 123, 5, 'Water Gods Chakram Lv5', 'Throws 3 chakrams.', 1, 0, 0, 0, '', 2, 10, 0, 3, 0, 1, 1, 3000, 0, 12000, 13000, 1, 0, 14000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '30000'),
    (12401, 1, 'g1', 124, 1, 'Sea God Chakram', 'Throws 3 chakrams with puppets; rings of small chakrams.', 1, 0, 0, 0, '12450:12451', 2, 10, 0, 3, 0, 1, 1, 3000, 0, 12000, 20000, 1, 0, 13000, 2000, 1, 0, 10000, 10000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '30000:8000'),
    (12450, 1, 'g1', 124, 1, 'Sea God Chakram small chakram', 'A ring of 4 small chakrams that hover 1.5 s, then fly out.', 1, 0, 0, 1, '', 2, 10, 0, 2, 0, 1, 1, 3000, 0, 36000, 8000, 1, 0, 30000, 3000, 1, 100000, 10000, 15000, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '15000:4:0'),
    (12451, 1, 'g1', 124, 1, 'Sea God Chakram water road', 'A piece of water road every 3 of flight.', 1, 0, 0, 1, '', 2, 10, 0, 1, 0, 1, 1, 5000, 0, 20000, 4000, 1, 0, 0, 0, 1, 0, 10000, 0, 10000, 10000, 0, 0, 1, 1, 0, 0, 0, '30000');
