-- One damage-ranking event, running: battles from 2024-01-01 00:00 JST until 2050-01-01 00:00 JST,
-- then a week of collection and a week of results. It is fought on the event quest 60001.
-- Four skill slots: slot 1 attack skill from the start, slot 2 support skill from the start,
-- slots 3 and 4 attack skills unlocking at 60 s and 120 s.
INSERT INTO master_event_damage_rankings (id, enable, generation, del_flg, numbering, quest_id, daily_right_count,
    max_right_count, daily_right_return, character_count_min, character_count_max, battle_total_second,
    battle_step_second, skill_slot_count, attack_skill_slot_input_flags, support_skill_slot_input_flags,
    attack_skill_attack_rate, enemy_damage_adjust_rate, ranking_display_count, disable_supprt_skill_kinds,
    character_change_cooltime_second, boss_image, boss_name, boss_status, outgame_bgm, ingame_bgm,
    promo_battle_count, promo_start_date, promo_end_date, home_button_start_date, home_button_end_date,
    event_start_date, event_end_date, collection_start_date, collection_end_date, result_start_date,
    result_end_date) VALUES
    (1, 1, '1', 0, '001', 60001, 3, 9, 3, 1, 3, 180,
     '0:0:60:120', 4, '1:0:1:1', '0:1:0:0',
     '10000:10000:15000:20000', 8000, 100, '6:16',
     5, 'boss_golem', 'Stone Golem', '1:2', '1', '21',
     3, 1704034800, 2524575600, 1704034800, 2525785200,
     1704034800, 2524575600, 2524575600, 2525180400, 2525180400,
     2525785200);

-- Rewards by rank range of event 1: gems and gold.
INSERT INTO master_event_damage_ranking_rewards (id, enable, generation, del_flg, damage_ranking_id, start_rank,
    end_rank, display_reward_sort, unit_type, item_id, rarity, amount) VALUES
    (1, 1, '1', 0, 1, 1, 1, 1, 1, 150001, 0, 3000),
    (2, 1, '1', 0, 1, 1, 1, 2, 2, 130000, 0, 100000),
    (3, 1, '1', 0, 1, 2, 10, 1, 1, 150001, 0, 1500),
    (4, 1, '1', 0, 1, 11, 100, 1, 1, 150001, 0, 500);

-- The status icons the boss is shown with (named by boss_status).
INSERT INTO master_event_damage_ranking_status_effects (id, name, description, icon_name) VALUES
    (1, 'Hard Shell', 'Takes less damage from shots.', 'icon_status_shell'),
    (2, 'Fire Weakness', 'Takes more damage from fire.', 'icon_status_fire_weak');
