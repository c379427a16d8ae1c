<?php
// Online races' servers. Without a port: the live servers, one a line,
// "name,host,port,track,people,wanted,version,type" (a track's name may hold commas: it is the
// last field but four, read from the right); an empty text when there are none. With
// ?port=&name=&track=&people=&wanted=&version=&type=: a server announces itself from the address the
// request came from; answers "Server announced!", 400 with the reason for a field that is
// wrong, 429 when the address announces too often or already has every slot live.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/limits.php';
require_once __DIR__ . '/../../lib/servers.php';

begin_answer();
$config = leaderboard_config();
if (parameter($_GET, 'port') === null) {
    try {
        $rows = with_store($config, fn (PDO $db) => live_servers($db));
    } catch (PDOException $e) {
        unavailable('qx_servers', $e);
    }
    foreach ($rows as $row) {
        echo implode(',', $row), "\n";
    }
    exit;
}
if (($problem = server_problem($_GET)) !== null) {
    refuse(400, $problem);
}
$host = (string) ($_SERVER['REMOTE_ADDR'] ?? '');
try {
    $announced = with_store($config, function (PDO $db) use ($config, $host): bool {
        refuse_when_uploading_too_often($db, $config);
        return announce_server($db, sender_key(), $host, $_GET);
    });
} catch (PDOException $e) {
    unavailable('qx_servers', $e);
}
if (!$announced) {
    refuse(429, 'every server slot of your address is taken');
}
echo "Server announced!\n";
