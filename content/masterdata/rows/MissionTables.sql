-- Missions: a daily, a weekly, an achievement and an event group (mission types 1 to 4).
INSERT INTO master_mission_groups (id, enable, mission_type, mission_group_type, event_mission_schedule_id,
    mission_challenge_id, display_order, description) VALUES
    (1, 1, 1, 1, 0, 2, 1, 'Daily missions'),
    (2, 1, 2, 1, 0, 2, 2, 'Weekly missions'),
    (3, 1, 3, 1, 0, 3, 3, 'Achievements'),
    (4, 1, 4, 1, 1, 7, 4, 'Event missions');

INSERT INTO master_missions (id, enable, generation, del_flg, mission_group_id, check_type, start_count,
    required_count, count_limit, display_order, reward_group_id, description) VALUES
    (101, 1, '1', 0, 1, 1, 0, 3, 3, 1, 101, 'Clear 3 quests'),
    (102, 1, '1', 0, 1, 1, 0, 1, 1, 2, 102, 'Watch an advert'),
    (201, 1, '1', 0, 2, 1, 0, 20, 20, 1, 201, 'Clear 20 quests'),
    (301, 1, '1', 0, 3, 2, 0, 10, 1000, 1, 301, 'Raise a character 10 levels'),
    (401, 1, '1', 0, 4, 1, 0, 5, 5, 1, 401, 'Clear 5 multiplayer quests');

INSERT INTO master_mission_challenges (id, key, name) VALUES
    (1, 'home', 'Home'), (2, 'quest', 'Quest'), (3, 'character', 'Character'), (4, 'equipment', 'Equipment'),
    (5, 'expedition', 'Expedition'), (6, 'shop', 'Shop'), (7, 'multi_quest', 'Multiplayer Quest'),
    (8, 'treasure', 'Treasure'), (9, 'adsense', 'Adverts');

INSERT INTO master_mission_rewards (id, enable, generation, del_flg, mission_id, reward_group_id, unit_type, item_id,
    rarity, amount) VALUES
    (1, 1, '1', 0, 101, 101, 1, 150001, 0, 20),
    (2, 1, '1', 0, 102, 102, 2, 130000, 0, 5000),
    (3, 1, '1', 0, 201, 201, 1, 150001, 0, 100),
    (4, 1, '1', 0, 301, 301, 2, 600001, 0, 1),
    (5, 1, '1', 0, 401, 401, 2, 300001, 0, 3);

-- The running mission-pass season (2024-01-01 00:00 JST to 2050-01-01 00:00 JST), pass group 1:
-- five levels, a free track (stage 1) and two paid tracks (stages 2 Silver and 3 Gold); its home banner is
-- the picture missionPass/banner_mission_pass_1.png.
INSERT INTO master_mission_passes (id, enable, generation, del_flg, group_id, start_time, end_time, banner,
    character_image, loop_reward_unit_type, loop_reward_item_id, loop_reward_claim_count_limit, loop_reward_point,
    multi_play_point_limit, daily_multi_play_point_limit) VALUES
    (1, 1, '1', 0, 1, 1704034800, 2524575600, 'banner_mission_pass_1.png', 'chara_mission_pass_1', 2, 130000, 10, 200,
     3000, 300);

INSERT INTO master_mission_pass_points (id, enable, generation, del_flg, group_id, level, point) VALUES
    (1, 1, '1', 0, 1, 1, 0),
    (2, 1, '1', 0, 1, 2, 100),
    (3, 1, '1', 0, 1, 3, 250),
    (4, 1, '1', 0, 1, 4, 450),
    (5, 1, '1', 0, 1, 5, 700);

INSERT INTO master_mission_pass_stages (id, enable, tier) VALUES
    (1, 1, 1),
    (2, 1, 2),
    (3, 1, 3);

INSERT INTO master_mission_pass_tiers (id, key, name) VALUES
    (1, 'free', 'Free'), (2, 'silver', 'Silver'), (3, 'gold', 'Gold');

INSERT INTO master_mission_pass_products (id, enable, product_id, stage_id) VALUES
    (1, 1, 1401, 2),
    (2, 1, 1402, 3);

INSERT INTO master_mission_pass_rewards (id, enable, generation, del_flg, group_id, stageId, level, unit_type, item_id,
    amount, pick_up_flag) VALUES
    (1, 1, '1', 0, 1, 1, 2, 2, 130000, 5000, 0),
    (2, 1, '1', 0, 1, 1, 5, 1, 150001, 100, 1),
    (3, 1, '1', 0, 1, 2, 2, 1, 150001, 50, 0),
    (4, 1, '1', 0, 1, 2, 5, 2, 600001, 3, 0),
    (5, 1, '1', 0, 1, 3, 2, 1, 150001, 150, 0),
    (6, 1, '1', 0, 1, 3, 5, 2, 300001, 10, 1);

-- The rank-up pass: a free and a Silver track in two steps each (ranks 1 and 10), the Silver track
-- opened by product 1501.
INSERT INTO master_rank_up_pass_stages (id, enable, generation, del_flg, tier, rank_min, rank_max, release_date) VALUES
    (1, 1, '1', 0, 1, 1, 9, 1704034800),
    (2, 1, '1', 0, 2, 1, 9, 1704034800),
    (3, 1, '1', 0, 1, 10, 19, 1704034800),
    (4, 1, '1', 0, 2, 10, 19, 1704034800);

INSERT INTO master_rank_up_pass_products (id, enable, product_id, stage_id) VALUES
    (1, 1, 1501, 2),
    (2, 1, 1501, 4);

INSERT INTO master_rank_up_pass_rewards (id, enable, stageId, rank, unit_type, itemId, amount) VALUES
    (1, 1, 1, 5, 2, 130000, 10000),
    (2, 1, 2, 5, 1, 150001, 200),
    (3, 1, 3, 15, 2, 130000, 30000),
    (4, 1, 4, 15, 1, 150001, 500);

-- The basic (category 2) and VIP (category 3) monthly passes, sold by products 1101 and 1102.
-- The VIP pass skips adverts and offers the doubled stamina reward.
INSERT INTO master_monthly_passes (id, enable, generation, del_flg, product_category, name, continue_hours,
    daily_reward_item_unit_type, daily_reward_item_id, daily_reward_rarity, daily_reward_amount, stamina_rate,
    treasure_reward_rate, expedition_time_rate, expedition_reward_rate, time_saving_limit_add, bypass_ads,
    double_ap_reward) VALUES
    (1, 1, '1', 0, 2, 'Basic Monthly Pass', 720, 1, 150001, 0, 30, 10, 0, 0, 1000, 1, 0, 0),
    (2, 1, '1', 0, 3, 'VIP Monthly Pass', 720, 1, 150001, 0, 100, 20, 0, 0, 2000, 2, 1, 1);
