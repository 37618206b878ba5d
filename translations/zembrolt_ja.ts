<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>肖像 &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>&lt;chicken&gt;の肖像</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>&lt;opponent&gt;の肖像</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>&lt;chicken&gt;のターンゲージ</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>ゲージが満タンになると&lt;chicken&gt;が行動します</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>&lt;opponent&gt;のターンゲージ</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>ゲージが満タンになると&lt;opponent&gt;が攻撃します</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>試合画面を最小化します</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>攻:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻撃力</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>防:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御力</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>速:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>素早さ</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>従:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>従順さ</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pt:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>強化ポイント</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>勝:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝利数</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>HP (体力)</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>最大HP</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>絵:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>武器:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>防具:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>防具</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>ニワトリの名前</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>訓練の進み具合</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>ニワトリを訓練しています</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz訓練中)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>トロフィー</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Zembrolt大会のトロフィー</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Zembroltのタイトル画像</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Zembroltの起動画像</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Zembroltのエンブレム</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&gt;の肖像: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>試合のメッセージ</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1は%2ポイントのダメージを与えた！</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1が%2に%3ポイントの一撃！</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1の攻撃、%2ダメージ！</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1の攻撃は弾かれた。</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1の攻撃はノーダメージ。</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1の攻撃は外れた。</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>換金できるポイントが%1あります。何ポイント換金しますか？</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>換金するポイント数を入力:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>ポイントが多すぎます！</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>ポイントが多すぎます</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>本当に%1ポイントを%2ドルに換金しますか？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>よろしいですか？</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Ridezuzをエクスポート</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Ridezuzをインポート</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>本当にニワトリをセーブしますか？</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Ridezuzをセーブしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>本当にニワトリをロードしますか？</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Ridezuzをロードしますか？</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>ニワトリをディスクにエクスポートします。続けますか？</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Ridezuzをエクスポートしますか？</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>ドライブA:\からニワトリをインポートします。続けますか？</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Ridezuzをインポートしますか？</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>おめでとうございます！見事に実力を示し、Zembrolt大会のトロフィーを手に入れました！</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>パスキー：%1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>最高(&amp;C)</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>%1がトロフィーを獲得</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Zembrolt大会: %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Ridezuzの肖像</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>HP:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>ファイト！</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>行動:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>蹴り(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>突き(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>連撃(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The fight button that ends a practice bout: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>中止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <extracomment>The fight&apos;s toggle that lets the chicken choose its blows: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>自動(&amp;A)</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <extracomment>The fight&apos;s first message: %1 the player&apos;s chicken, %2 its opponent.</extracomment>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>%1 refuses to fight.</source>
        <extracomment>The fight&apos;s message line (about 121 x 49 pixels): %1 the player&apos;s chicken, which disobeys this turn.</extracomment>
        <translation>%1は戦おうとしない。</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1は戦いを拒んだ。</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1の勝利！</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 HP %2、%3 HP %4。</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>あなたの番: %1。</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>自動: オン。</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>自動: オフ。</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>ニワトリの肖像をクリックしてください:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>訓練</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz訓練中)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>最終版 2.1.5 - 2000/7/1</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembroltはすでに起動しています。もう一度開くことはできません。</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>起動済み</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>攻撃力</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御力</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Ridezuzの素早さ</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>大会の勝利数</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Ridezuzの従順さ</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>RidezuzのHP</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>強化ポイント</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>武器ボーナス</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>防具ボーナス</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>攻撃力</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>防御力</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>素早さ</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Ridezuzの肖像</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>チート！</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>攻撃力を強化</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>防御力を強化</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>素早さを強化</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>ステータス: %1</translation>
    </message>
    <message>
        <source>A: %1</source>
        <extracomment>The status card&apos;s attack (bold 10-point; room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>攻:%1</translation>
    </message>
    <message>
        <source>D: %1</source>
        <extracomment>The status card&apos;s defense (room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>防:%1</translation>
    </message>
    <message>
        <source>S: %1</source>
        <extracomment>The status card&apos;s speed (room with &quot;100&quot;: 71 pixels): %1 the value.</extracomment>
        <translation>速: %1</translation>
    </message>
    <message>
        <source>Win(s): %1</source>
        <extracomment>The status card&apos;s tournament wins (room with &quot;999&quot;: 142 pixels): %1 the number.</extracomment>
        <translation>勝利数: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>従: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>HP: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>ポイント: %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>攻撃力: %1、武器ボーナス %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>防御力: %1、防具ボーナス %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>素早さ: %1 / 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>大会の勝利数: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>従順さ: %1 / 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>HP: %1 / %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>所持金: %1ドル</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>使える強化ポイント: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>%1を強化、現在 %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>、ボーナス %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>このステータスを1上げますか？</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>ステータスを上げますか？</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1は%2になりました。残りポイント %3。</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>武器 +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>防具 +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - バージョン %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>ゲームを終了しますか？</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>攻:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>防:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>速:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>従:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pt:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>勝:</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>絵:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>武器:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>防具:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Zembroltトレーナー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>ランダムなRidezuzを作成(&amp;G)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>警告：編集したニワトリはマルチプレイヤー大会に出場できません！</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>下のスクロールバーでニワトリを編集できます。ランダムなニワトリを作ることもできます。作成したニワトリはマルチプレイヤーモードに参加できないので注意してください。</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>このニワトリを使いますか？</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>トレーナーを終了しますか？</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>コマンドを実行できません。ファイルが見つからないか、たぶんWindowsNTを使っています</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>ZembroltはQuennick Rudeziravuzが設計しました。連絡先はquennick@example.org、更新版やほかのゲームは https://www.example.org/zembrolt で。</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Zembroltについて:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>トレーナーを使いたいのですね？まずパスコードを入力してください:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>パスコード入力</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>パスコードなんて知らないよ！まだZembroltに勝ってないんだ！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>ニワトリを鍛えて、大会を勝ち上がろう。</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>デスクトップの言語ではなく言語CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN、英語はen) で表示します。</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>&quot;zembrolt --help&quot;: the value of --language.</extracomment>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The main window&apos;s menus; &amp; marks an item&apos;s access key, one of its own in each menu. The menu bar takes the window&apos;s width (302 pixels) with its six menus.</extracomment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>ロード(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>セーブ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>サウンド(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>訓練(&amp;T)</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>ステータスを見る(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>ポイントを換金(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>石を投げる(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>殴る/蹴る(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>ムチで打つ(&amp;W)</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>拷問(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>スキル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>店(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>武器(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>防具(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>おやつ(&amp;S)</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>大会(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>練習試合(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>市大会(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>州大会(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>全国大会(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>世界大会(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>宇宙大会？(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>トレーナーを使う(&amp;U)</translation>
    </message>
    <message>
        <source>%1 ($%2)</source>
        <extracomment>A priced ware in the Store and Skills menus: %1 its name (&quot;&amp;Wooden Claws&quot;), %2 its price in dollars.</extracomment>
        <translation>%1 ($%2)</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message>
        <source>What is your chicken&apos;s name?</source>
        <extracomment>The input box of New Game, asked until the player gives a name.</extracomment>
        <translation>ニワトリの名前は？</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>名前をつけてください</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>%1でよろしいですか？</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>本当に新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>新しいニワトリを育てますか？</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>目を輝かせてやる気満々の赤い農場のメンドリ</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>赤いバンダナのケンカ屋</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>鉄のヘルメットをかぶった兵士</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>眼帯と金のイヤリングの海賊</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>サングラスと金のチェーンのメンドリ</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>羽の冠と蝶ネクタイのダンディ</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>勲章をつけた傷だらけのベテラン</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>緑のモヒカンのパンク</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>白い汗止めバンドのボクサー</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>片眼鏡のふわふわな烏骨鶏</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>野球帽のヒヨコ</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>高いトサカで叫ぶうるさいオンドリ</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>黒いマスクの忍者</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>角つき兜のバイキング</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>包帯と葉巻のタフな老鳥</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>燃える目をした黒い鎧の鳥</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>ニワトリファイル (*.dat);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>おめでとうございます。ニワトリの勝利数が次の大会に出場できるだけ集まりました。</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>新しい大会が解禁されました</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>おめでとうございます。あなたは実力を示しました。しかしさらに実力を示すには、宇宙のニワトリ王者を倒さなければなりません。幸運を祈ります。</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>新しい大会が解禁されました。</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>ニワトリが死んでしまいました。</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>かわいそうな%1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>ニワトリが死んでしまいました。練習試合でよかったですね。</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>ファイルのセーブ中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>ニワトリをセーブしました。</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuzをセーブしました</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>ファイルのロード中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>木の爪(&amp;W)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>本当に木の爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>銅の爪(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>本当に銅の爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>銀の爪(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>本当に銀の爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>金の爪(&amp;G)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>本当に金の爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>ダイヤの爪(&amp;D)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>本当にダイヤの爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>竜の爪(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>本当に竜の爪を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>布(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>本当に布の防具を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>ゴム(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>本当にゴムの防具を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>革(&amp;L)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>本当に革の防具を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>硬い革(&amp;H)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>本当に硬い革の防具を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>ダイヤ(&amp;D)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>本当にダイヤの防具を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>竜の鱗(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>本当に竜の鱗を買いますか？</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>グミ(&amp;G)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>本当にニワトリにグミを食べさせますか？</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>クッキー(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>本当にニワトリにクッキーを食べさせますか？</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>ブラウニー(&amp;B)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>本当にニワトリにブラウニーを食べさせますか？</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>チーズケーキ(&amp;E)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>本当にニワトリにチーズケーキを食べさせますか？</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Ridezuzバー(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>本当にニワトリにRidezuzバーを食べさせますか？</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>スーパーRidezuzバー(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>本当にニワトリにスーパーRidezuzバーを食べさせますか？</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>突きを研究(&amp;P)</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>本当にニワトリに突きの技を教えますか？</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>ニワトリは突きの技を覚えました！</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>連撃を研究(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>本当にニワトリに連撃の技を教えますか？</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>ニワトリは連撃の技を覚えました！</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>残念ながら、お金が足りません。</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>お金が足りません。</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>ニワトリのHPは最大です。これ以上バーを食べられません。</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>RidezuzのHPが最大</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Ridezuzがスキルを習得</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>ニワトリを練習試合に出場させますか？</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>ニワトリを市大会に出場させますか？</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>ニワトリを州大会に出場させますか？</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>ニワトリを全国大会に出場させますか？</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>ニワトリを世界大会に出場させますか？</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>ニワトリを宇宙大会に出場させますか？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>よろしいですか？</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>本当にニワトリに石を投げますか？</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>ニワトリは誰がボスかわかりました。</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>従順さアップ</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>本当にニワトリを殴ったり蹴ったりしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>本当にニワトリをムチで打ちますか？</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>ニワトリは誰がボスかわかりました。</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>本当にニワトリを拷問しますか？</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Ridezuzの従順さアップ</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>ニワトリを殴りました！ケガをしています。</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>RidezuzのHPダウン</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>勝利の賞金%1ドルと%2ポイントを獲得しました！</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>あなたの勝ち！</translation>
    </message>
</context>
</TS>
