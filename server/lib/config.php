<?php
// Where the times are kept. SQLite in server/data/ by default; a host who outgrows one
// machine sets QX_LEADERBOARD_DSN (with QX_LEADERBOARD_USER and QX_LEADERBOARD_PASSWORD) to a
// MySQL or PostgreSQL server, or writes the same keys into server/config.local.php, which
// returns an array. The scripts stay the same either way.
declare(strict_types=1);

function leaderboard_config(): array
{
    $config = [
        'dsn' => getenv('QX_LEADERBOARD_DSN') ?: '',
        'user' => getenv('QX_LEADERBOARD_USER') ?: null,
        'password' => getenv('QX_LEADERBOARD_PASSWORD') ?: null,
        'data' => getenv('QX_LEADERBOARD_DATA') ?: dirname(__DIR__) . '/data',
    ];
    $local = dirname(__DIR__) . '/config.local.php';
    if (is_file($local)) {
        $config = array_merge($config, (array) require $local);
    }
    if ($config['dsn'] === '') {
        $config['dsn'] = 'sqlite:' . rtrim($config['data'], '/') . '/leaderboard.sqlite';
    }
    return $config;
}
