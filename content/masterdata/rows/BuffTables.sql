-- In-game buffs with their effects and presentation, buff skills with their effect modes, and the
-- buff objects.

-- In-game buffs (InGameBuff.Kind): attack up, poison, burned, stun, the slow-down, iced floor,
-- slow-down field and electric floor debuffs of the buff floors, the power-up drink, frozen, the
-- Ivret aura's attack up, the time-stop bomb's time stop, the petrify's dog costume and the
-- regenerate rain's regeneration; seconds and chances x 10000.
INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) VALUES
    (1, 1, 'g1', 'Attack Up', 100000, 0, 10000, 1, 10000, 1),
    (5, 1, 'g1', 'Poison', 50000, 0, 5000, 2, 10000, 0),
    (7, 1, 'g1', 'Burned', 30000, 0, 10000, 2, 5000, 0),
    (9, 1, 'g1', 'Stun', 15000, 30000, 2500, 2, 0, 0),
    (13, 1, 'g1', 'Ivret', 150000, 0, 10000, 1, 0, 1),
    (21, 1, 'g1', 'Slowed', 10000, 0, 10000, 2, 5000, 0),
    (22, 1, 'g1', 'Iced', 15000, 0, 10000, 2, 5000, 0),
    (23, 1, 'g1', 'Slowed', 10000, 0, 10000, 2, 5000, 0),
    (26, 1, 'g1', 'Time Stop', 30000, 0, 10000, 2, 0, 0),
    (28, 1, 'g1', 'Time Stop', 10000, 30000, 10000, 2, 0, 0),
    (30, 1, 'g1', 'Petrify', 50000, 0, 10000, 2, 0, 0),
    (31, 1, 'g1', 'Regeneration', 50000, 0, 10000, 1, 0, 1),
    (37, 1, 'g1', 'Power Up', 300000, 0, 10000, 1, 0, 1),
    (41, 1, 'g1', 'Frozen', 20000, 0, 10000, 2, 0, 0),
    -- The power-up drink's buffs: the near and far attack and HP overwrites (60 s) and the direct
    -- and bullet damage-reduction overwrites for an owner short of reduction (60 s).
    (42, 1, 'g1', 'Power Up', 600000, 0, 10000, 1, 0, 1),
    (43, 1, 'g1', 'Power Up', 600000, 0, 10000, 1, 0, 1),
    (44, 1, 'g1', 'Power Up', 600000, 0, 10000, 1, 0, 1),
    (45, 1, 'g1', 'Power Up', 600000, 0, 10000, 1, 0, 1),
    (48, 1, 'g1', 'Guard Up', 600000, 0, 10000, 1, 0, 1),
    (49, 1, 'g1', 'Guard Up', 600000, 0, 10000, 1, 0, 1),
    -- The developer dog buff (5 s of the Dogify effect).
    (90, 1, 'g1', 'Dogified', 50000, 0, 10000, 2, 0, 0);

-- The effects of each buff (InGameBuffEffectDetail.Kind), values x 10000; poison and burn act
-- every 1 s and 0.5 s.
INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, buff_kind, effect_value, effect_value2, interval_time) VALUES
    (1, 1, 'g1', 1, 1, 13000, 0, 0),
    (2, 1, 'g1', 5, 5, 300, 0, 10000),
    (3, 1, 'g1', 7, 6, 200, 0, 5000),
    (4, 1, 'g1', 9, 8, 0, 0, 0),
    (5, 1, 'g1', 21, 11, 7000, 0, 0),
    (6, 1, 'g1', 37, 17, 2000, 0, 0),
    (7, 1, 'g1', 37, 18, 300, 0, 0),
    (8, 1, 'g1', 41, 20, 0, 0, 0),
    (9, 1, 'g1', 22, 11, 5000, 0, 0),
    (10, 1, 'g1', 23, 11, 8000, 0, 0),
    (11, 1, 'g1', 28, 9, 0, 0, 0),
    (12, 1, 'g1', 13, 1, 12000, 0, 0),
    (13, 1, 'g1', 26, 9, 0, 0, 0),
    (14, 1, 'g1', 31, 16, 300, 0, 10000),
    (15, 1, 'g1', 30, 14, 0, 0, 0),
    -- The power-up drink: attack overwritten to 1000 (near 4201, far 4401), HP to 1000 (near 4301,
    -- far 4501), direct and bullet damage reduced at the rate 0.2 (4801, 4901).
    (4201, 1, 'g1', 42, 18, 1000, 0, 0),
    (4301, 1, 'g1', 43, 17, 1000, 0, 0),
    (4401, 1, 'g1', 44, 18, 1000, 0, 0),
    (4501, 1, 'g1', 45, 17, 1000, 0, 0),
    (4801, 1, 'g1', 48, 22, 2000, 0, 0),
    (4901, 1, 'g1', 49, 23, 2000, 0, 0),
    (9001, 1, 'g1', 90, 14, 0, 0, 0);

-- Presentation of every effect kind 1 to 25: buff or debuff and the tint (x 10000).
INSERT INTO master_in_game_buff_effect_details (id, key, name, enable, generation, buff_debuff, use_debuff_color, debuff_color_r, debuff_color_g, debuff_color_b) VALUES
    (1, 'AttackPowerUp', 'AttackPowerUp', 1, 'g1', 1, 0, 0, 0, 0),
    (2, 'HpUp', 'HpUp', 1, 'g1', 1, 0, 0, 0, 0),
    (3, 'ReduceCT', 'ReduceCT', 1, 'g1', 1, 0, 0, 0, 0),
    (4, 'MoveSpeedUp', 'MoveSpeedUp', 1, 'g1', 1, 0, 0, 0, 0),
    (5, 'Poison', 'Poison', 1, 'g1', 2, 2, 6000, 2000, 10000),
    (6, 'Burn', 'Burn', 1, 'g1', 2, 1, 10000, 5000, 0),
    (7, 'DamageDown', 'DamageDown', 1, 'g1', 2, 0, 0, 0, 0),
    (8, 'Stun', 'Stun', 1, 'g1', 2, 0, 0, 0, 0),
    (9, 'TimeStop', 'TimeStop', 1, 'g1', 2, 0, 0, 0, 0),
    (10, 'Restraint', 'Restraint', 1, 'g1', 2, 0, 0, 0, 0),
    (11, 'MoveSpeedDown', 'MoveSpeedDown', 1, 'g1', 2, 2, 5000, 5000, 10000),
    (12, 'DamageUp', 'DamageUp', 1, 'g1', 1, 0, 0, 0, 0),
    (13, 'MarkOfThunder', 'MarkOfThunder', 1, 'g1', 2, 0, 0, 0, 0),
    (14, 'Dogify', 'Dogify', 1, 'g1', 2, 2, 10000, 10000, 10000),
    (15, 'AttackPowerDown', 'AttackPowerDown', 1, 'g1', 2, 0, 0, 0, 0),
    (16, 'Regeneration', 'Regeneration', 1, 'g1', 1, 0, 0, 0, 0),
    (17, 'OverwriteHP', 'OverwriteHP', 1, 'g1', 1, 0, 0, 0, 0),
    (18, 'OverwriteAttackPower', 'OverwriteAttackPower', 1, 'g1', 1, 0, 0, 0, 0),
    (19, 'BulletDamageDown', 'BulletDamageDown', 1, 'g1', 1, 0, 0, 0, 0),
    (20, 'Frozen', 'Frozen', 1, 'g1', 2, 2, 5000, 8000, 10000),
    (21, 'CriticalChanceUp', 'CriticalChanceUp', 1, 'g1', 1, 0, 0, 0, 0),
    (22, 'OverwriteDirectDamageRateDown', 'OverwriteDirectDamageRateDown', 1, 'g1', 1, 0, 0, 0, 0),
    (23, 'OverwriteBulletDamageRateDown', 'OverwriteBulletDamageRateDown', 1, 'g1', 1, 0, 0, 0, 0),
    (24, 'OverwriteDirectDamageValueDown', 'OverwriteDirectDamageValueDown', 1, 'g1', 1, 0, 0, 0, 0),
    (25, 'OverwriteBulletDamageValueDown', 'OverwriteBulletDamageValueDown', 1, 'g1', 1, 0, 0, 0, 0);

-- Effect modes (BuffSkillEffectMode) with the index of the value that carries the effect and of its cap.
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (1, 'AttackPowerUp', 'Attack power up', 1, 0, 1, 0),
    (2, 'HpUp', 'HP up', 1, 0, 1, 0),
    (6, 'CriticalRateUp', 'Critical rate up', 1, 0, 1, 2),
    (10, 'PlayerMoveSpeedUp', 'Move speed up', 1, 0, 1, 0),
    (17, 'AttackPowerUpSpecifiedSecond', 'Attack power up for seconds', 1, 1, 2, 0),
    (8, 'ShieldDamageUp', 'Shield damage up', 1, 0, 1, 0),
    (12, 'HealEffectUp', 'Heal effect up', 1, 0, 1, 0),
    (15, 'SkillCDTimeDown', 'Skill cool time down', 1, 0, 1, 0),
    (23, 'AllSkillDamageUp', 'All skill damage up', 1, 0, 1, 0),
    (36, 'TapSkillCDTimeDown', 'Tap skill cool time down', 1, 0, 1, 0),
    (60, 'HpAboveSpecifiedPercentAttackPowerUp', 'Attack power up above an HP rate', 1, 1, 2, 0),
    (14, 'HealHp', 'Heal HP', 1, 0, 1, 0),
    (16, 'MoveSpeedUpSpcifiedSecond', 'Move speed up for seconds', 1, 10, 2, 0),
    (18, 'InvincibleSpecifiedSecond', 'Invincible for seconds', 1, 0, 1, 0),
    (22, 'SkillDamageUpSpecifiedSecon', 'Skill damage up for seconds', 1, 23, 2, 0),
    (25, 'SkillDamageUpPlayerNoDamage', 'Skill damage up until hit', 1, 23, 1, 0),
    (32, 'ZakoSpeedDownField', 'Slow-down field', 1, 0, 1, 0),
    (46, 'ZakoSpeedDownFieldLarge', 'Large slow-down field', 1, 0, 1, 0),
    (48, 'IceTrails', 'Iced floors', 1, 0, 1, 0),
    (52, 'IceTralsZakoSpeedDown', 'Upgraded iced floors', 1, 0, 1, 0),
    (53, 'AppearDeceleratedFloor', 'Slow-down floor', 1, 0, 2, 0),
    (54, 'DeceleratedFloorSizeUp', 'Larger slow-down floor', 1, 0, 1, 0),
    (62, 'HpBelowSpecifiedPercentPlayerDamageDown', 'Damage down below an HP rate', 1, 5, 2, 0),
    (82, 'AppearElectoricFloor', 'Electric floors', 1, 0, 1, 0),
    (83, 'UpgradeElectricFloor', 'Upgraded electric floors', 1, 0, 1, 0),
    (85, 'HealHpSpecifiedSecond', 'Heal every few seconds', 1, 0, 2, 0),
    (87, 'AppearHealHpFloor', 'Heal floors', 1, 0, 1, 0),
    (88, 'UpgradeHealHpFloor', 'Upgraded heal floors', 1, 0, 1, 0),
    (94, 'AssistEvolutionForThunder', 'Thunder evolves', 1, 0, 1, 0),
    (137, 'PartyMemberAttackUp', 'Party attack power up', 1, 0, 1, 0),
    (68, 'DifferentColorLeavesForEvolvedLeafMachinegun', 'Coloured leaves', 1, 0, 1, 0),
    (110, 'GodsRareForEvolvedBattleAxe', 'Sacred leaves', 1, 0, 1, 0),
    (69, 'SparkWithElectricBallForTwinSparks', 'Twin sparks', 1, 0, 1, 0),
    (111, 'GodsRareForEvolvedThunderRod', 'Great balls', 1, 0, 1, 0),
    (67, 'RabidSharkForEvolvedBigFish', 'Rabid sharks', 1, 0, 1, 0),
    (109, 'GodsRareForEvolvedWaterCrossbow', 'The whale', 1, 0, 1, 0),
    (81, 'MaxRarityForEvolvedExWaterGodsChakram', 'Water roads', 1, 0, 1, 0);

-- Buff skills granted by characters, equipment and treasures (ids 1001 to 1010). The stat engine
-- reads those of check timing 1 (composing) and 2 (battle start): 1001 attack percent, 1002 HP
-- fixed to all characters, 1007 HP percent, 1008 attack fixed, 1009 HP fixed, 1010 HP percent.
-- The battle reads 1011 to 1020: 1011 a critical rate granted at each kill under a cap, then
-- battle-start buffs of each target (1013 partners, 1014 a class, 1015 a character, 1016 all),
-- 1017 the thunder evolution of Talon's awakening, and 1019 and 1020 a rate and a second count of
-- one mode. From 1021 the battle-timing buffs of the battle (check timing 3) by their event: every
-- {c} common or elite and middle-boss kills, every {c} s of walking, when hit (a timed move speed,
-- a slow-down floor), at a level-up (a heal, an HP condition above or below {c}, a skill damage
-- that ends at the next hit), at a revive (a timed invincibility), at a kill (a timed skill
-- damage with a cool time of {2} s, a repeating heal), at the footprints (a heal floor) and when a
-- slow-down floor appears, at each heal; the floors of the walk, the field and the floors' upgrades
-- are battle-start buffs (check timing 2), as their walks start at the set-up. 1361 and 1362 give
-- the evolved battle axe its coloured and sacred leaves (legend-rare and gods-rare), 1371 and 1372
-- the evolved thunder rod its twin sparks and great balls, 1381 and 1382 the evolved crossbow its
-- rabid sharks and its whale, 1391 the evolved water gods chakram its water roads.
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1001, 1, 'g1', 0, 1, 3, 'Attack power +{0}', '', 1, 1, 1, 0, 0, 1, 1, 0),
    (1002, 1, 'g1', 0, 1, 3, 'Max HP +{0}', '', 2, 2, 2, 0, 0, 2, 1, 0),
    (1003, 1, 'g1', 0, 1, 3, 'Critical rate +{0}, up to {1}', '', 6, 1, 1, 1, 0, 1, 0, 0),
    (1004, 1, 'g1', 0, 1, 3, 'Move speed +{0}', '', 10, 1, 1, 0, 0, 3, 0, 0),
    (1005, 1, 'g1', 0, 2, 3, 'Attack power +{1} for {0} s at the start', '', 17, 1, 2, 1, 0, 1, 1, 1),
    (1006, 1, 'g1', 0, 5, 3, 'Attack power +{1} while HP is above {0}', '', 60, 1, 1, 1, 0, 1, 2, 0),
    (1007, 1, 'g1', 0, 1, 3, 'Max HP +{0}%', '', 2, 1, 1, 0, 0, 1, 1, 0),
    (1008, 1, 'g1', 0, 1, 3, 'Attack power +{0}', '', 1, 2, 2, 0, 0, 1, 1, 0),
    (1009, 1, 'g1', 0, 1, 3, 'Max HP +{0}', '', 2, 2, 2, 0, 0, 1, 2, 0),
    (1010, 1, 'g1', 0, 1, 3, 'Max HP +{0}%', '', 2, 1, 1, 0, 0, 1, 1, 0),
    (1011, 1, 'g1', 0, 1, 3, 'Critical rate +{0} per kill, up to {1}', '', 6, 1, 1, 1, 0, 1, 3, 1),
    (1012, 1, 'g1', 0, 1, 3, 'Shield damage +{0}%', '', 8, 1, 1, 0, 0, 1, 2, 0),
    (1013, 1, 'g1', 0, 1, 3, 'Heal effect +{0}% for partners', '', 12, 1, 1, 0, 0, 3, 2, 0),
    (1014, 1, 'g1', 0, 1, 3, 'Skill cool time -{0}% for a class', '', 15, 1, 1, 0, 0, 4, 2, 0),
    (1015, 1, 'g1', 0, 1, 3, 'Skill damage +{0}% for a character', '', 23, 1, 1, 0, 0, 5, 2, 0),
    (1016, 1, 'g1', 0, 1, 3, 'Party attack power +{0}%', '', 137, 1, 1, 0, 0, 2, 2, 0),
    (1017, 1, 'g1', 0, 1, 3, 'Thunder evolves, +{0}%', '', 94, 1, 1, 0, 0, 1, 2, 0),
    (1018, 1, 'g1', 0, 1, 3, 'Attack power +{0}% in battle', '', 1, 1, 1, 0, 0, 1, 2, 0),
    (1019, 1, 'g1', 0, 1, 3, 'Tap skill cool time -{0}%', '', 36, 1, 1, 0, 0, 1, 2, 0),
    (1020, 1, 'g1', 0, 1, 3, 'Tap skill cool time -{0} s', '', 36, 2, 2, 0, 0, 1, 2, 0),
    (1021, 1, 'g1', 0, 1, 3, 'Attack power +{0}% every {c} kills', '', 1, 1, 1, 0, 0, 1, 3, 1),
    (1022, 1, 'g1', 0, 1, 3, 'Attack power +{0}% every {c} elite or middle-boss kills', '', 1, 1, 1, 0, 0, 1, 3, 2),
    (1023, 1, 'g1', 0, 1, 3, 'Move speed +{0}% every {c} s of walking', '', 10, 1, 1, 0, 0, 1, 3, 14),
    (1024, 1, 'g1', 0, 2, 3, 'Move speed +{1}% for {0} s when hit', '', 16, 1, 2, 1, 0, 1, 3, 9),
    (1025, 1, 'g1', 0, 1, 3, 'Heal {0}% of max HP at each level-up', '', 14, 1, 1, 0, 0, 1, 3, 4),
    (1026, 1, 'g1', 0, 2, 3, 'Invincible for {0} s after a revive', '', 18, 2, 2, 0, 0, 1, 3, 7),
    (1027, 1, 'g1', 0, 2, 3, 'Skill damage +{1}% for {0} s at a kill, then {2} s of cool time', '', 22, 1, 2, 1, 2, 1, 3, 5),
    (1028, 1, 'g1', 0, 5, 3, 'Attack power +{1}% at each level-up while HP is above {c}', '', 60, 1, 2, 1, 0, 1, 3, 4),
    (1029, 1, 'g1', 0, 2, 3, 'Heal {1}% of max HP every {0} s from a kill on', '', 85, 1, 2, 1, 0, 1, 3, 5),
    (1030, 1, 'g1', 0, 1, 3, 'A heal floor every few steps', '', 87, 2, 2, 0, 0, 1, 3, 17),
    (1031, 1, 'g1', 0, 1, 3, 'Iced floors in the trail', '', 48, 2, 2, 0, 0, 1, 2, 0),
    (1032, 1, 'g1', 0, 1, 3, 'Electric floors in the trail', '', 82, 2, 2, 0, 0, 1, 2, 0),
    (1033, 1, 'g1', 0, 2, 3, 'A slow-down floor for {1} s when hit', '', 53, 2, 2, 2, 0, 1, 3, 9),
    (1034, 1, 'g1', 0, 1, 3, 'A slow-down field around the character', '', 32, 2, 2, 0, 0, 1, 2, 0),
    (1035, 1, 'g1', 0, 1, 3, 'Skill damage +{0}% at each level-up until hit', '', 25, 1, 1, 0, 0, 1, 3, 4),
    (1036, 1, 'g1', 0, 5, 3, 'Damage taken -{1}% at each level-up while HP is below {c}', '', 62, 1, 2, 1, 0, 1, 3, 4),
    (1037, 1, 'g1', 0, 1, 3, 'Upgraded heal floors', '', 88, 2, 2, 0, 0, 1, 2, 0),
    (1038, 1, 'g1', 0, 1, 3, 'Attack power +{0}% when a slow-down floor appears', '', 1, 1, 1, 0, 0, 1, 3, 13),
    (1039, 1, 'g1', 0, 1, 3, 'Attack power +{0}% at each heal', '', 1, 1, 1, 0, 0, 1, 3, 15),
    (1040, 1, 'g1', 0, 1, 3, 'Upgraded iced floors', '', 52, 2, 2, 0, 0, 1, 2, 0),
    (1041, 1, 'g1', 0, 1, 3, 'Upgraded electric floors', '', 83, 2, 2, 0, 0, 1, 2, 0),
    (1042, 1, 'g1', 0, 1, 3, 'Larger slow-down floors', '', 54, 2, 2, 0, 0, 1, 2, 0),
    (1043, 1, 'g1', 0, 1, 3, 'A large slow-down field around the character', '', 46, 2, 2, 0, 0, 1, 2, 0),
    (1361, 1, 'g1', 0, 1, 3, 'Coloured leaves', '', 68, 2, 2, 0, 0, 1, 2, 0),
    (1362, 1, 'g1', 0, 1, 3, 'Sacred leaves', '', 110, 2, 2, 0, 0, 1, 2, 0),
    (1371, 1, 'g1', 0, 1, 3, 'Twin sparks', '', 69, 2, 2, 0, 0, 1, 2, 0),
    (1372, 1, 'g1', 0, 1, 3, 'Great balls', '', 111, 2, 2, 0, 0, 1, 2, 0),
    (1381, 1, 'g1', 0, 1, 3, 'Rabid sharks', '', 67, 2, 2, 0, 0, 1, 2, 0),
    (1382, 1, 'g1', 0, 1, 3, 'The whale', '', 109, 2, 2, 0, 0, 1, 2, 0),
    (1391, 1, 'g1', 0, 1, 3, 'Water roads', '', 81, 2, 2, 0, 0, 1, 2, 0);

-- The buff objects (Skill.Kind): the slow-down floor, the iced floor, the slow-down field, the
-- electric floor and the heal floor.
INSERT INTO master_buff_skill_objects (id, enable) VALUES
    (98, 1),
    (99, 1),
    (100, 1),
    (141, 1),
    (148, 1);
