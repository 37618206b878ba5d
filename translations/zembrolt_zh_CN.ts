<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>头像 &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>&lt;chicken&gt;的头像</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>&lt;opponent&gt;的头像</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>&lt;chicken&gt;的回合槽</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>回合槽满时&lt;chicken&gt;行动</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>&lt;opponent&gt;的回合槽</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>回合槽满时&lt;opponent&gt;出击</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>最小化战斗窗口</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>攻:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻击</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>防:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>速:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>服:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>服从度</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>点:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>升级点数</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>胜:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>金钱</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>生命值</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>生命值上限</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>图:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>武:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>甲:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>护甲</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>鸡的名字</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>训练进度</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>你的鸡正在训练</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz训练中)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>奖杯</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Zembrolt比赛的奖杯</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Zembrolt标题图</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Zembrolt启动画面</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Zembrolt徽章</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&gt;的头像：&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>战斗消息</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1造成%2点伤害！</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1狠揍%2，造成%3点伤害！</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1发动攻击，造成%2点伤害！</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1的攻击被挡开了。</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1没有造成伤害。</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1打空了。</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>你有%1点可以兑换成现金，要兑换多少点？</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>输入要兑换成现金的点数：</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>你输入的点数太多了！</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>点数太多</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>确定要把%1点兑换成%2美元吗？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>确定吗？</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>导出Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>导入Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>确定要保存你的鸡吗？</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>保存Ridezuz？</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>确定要读取你的鸡吗？</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>读取Ridezuz？</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>即将把你的鸡导出到磁盘。继续吗？</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>导出Ridezuz？</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>即将从A:\盘导入一只鸡。继续吗？</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>导入Ridezuz？</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>恭喜！你证明了自己的实力，赢得了Zembrolt比赛的奖杯！</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>密码：%1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>真酷(&amp;C)</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>%1赢得的奖杯</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Zembrolt比赛：%1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>名字：%1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Ridezuz头像</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>HP:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>战斗！</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>行动：</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>踢击(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>啄击(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>连击(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The fight button that ends a practice bout: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <extracomment>The fight&apos;s toggle that lets the chicken choose its blows: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <extracomment>The fight&apos;s first message: %1 the player&apos;s chicken, %2 its opponent.</extracomment>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>%1 refuses to fight.</source>
        <extracomment>The fight&apos;s message line (about 121 x 49 pixels): %1 the player&apos;s chicken, which disobeys this turn.</extracomment>
        <translation>%1拒绝战斗。</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1拒绝了战斗。</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1赢得了比赛！</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 HP %2，%3 HP %4。</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>轮到你了：%1。</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>自动：开。</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>自动：关。</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>点选你的鸡的头像：</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>训练</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz训练中)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>最终版 2.1.5 - 2000/7/1</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt已经在运行，不能再打开一次。</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>已在运行</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>攻击</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Ridezuz速度</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>比赛胜场</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Ridezuz服从度</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Ridezuz生命值</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>金钱</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>升级点数</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>武器加成</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>护甲加成</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>攻击</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Ridezuz头像</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>作弊者！</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>提升攻击</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>提升防御</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>提升速度</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>状态：%1</translation>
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
        <translation>胜场：%1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>服: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>HP: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>点数：%1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>攻击：%1，武器加成%2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>防御：%1，护甲加成%2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>速度：%1/100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>比赛胜场：%1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>服从度：%1/100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>生命值：%1/%2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>金钱：%1美元</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>可分配点数：%1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>提升%1，当前%2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>，加成%1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>将这项属性提升1点？</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>提升属性？</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1现在为%2，剩余点数%3。</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>武器 +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>护甲 +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - 版本 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>退出游戏？</translation>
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
        <translation>服:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>点:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>胜:</translation>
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
        <translation>上限:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>图:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>武:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>甲:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Zembrolt修改器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>随机生成Ridezuz(&amp;G)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>警告：修改过的鸡不能参加多人比赛！</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>用下面的滚动条修改你的鸡。你也可以随机生成一只鸡。记住，这样生成的鸡都不能进入多人模式。</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>要使用这只鸡吗？</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>退出修改器？</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>无法运行命令，要么找不到文件，要么你大概在用WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt由Quennick Rudeziravuz设计；来信请寄quennick@example.org，更新和其他游戏请访问 https://www.example.org/zembrolt 。</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>关于Zembrolt：</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>你想使用修改器？先输入密码：</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>我哪知道密码是什么！我还没打败Zembrolt呢！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>养一只斗鸡，带它一路打上比赛的巅峰。</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>使用语言CODE（de、es、fr、it、ja、nl、pl、pt_BR、ru、zh_CN，英语为en）而不是桌面的语言。</translation>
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
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>读取游戏(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>保存游戏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>导入游戏(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>导出游戏(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>音效(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>训练(&amp;T)</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>查看状态(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>兑换点数(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>扔石头(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>拳打脚踢(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>鞭打(&amp;W)</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>折磨(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>技能(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>商店(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>武器(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>护甲(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>零食(&amp;S)</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>比赛(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>练习赛(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>市级赛(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>州级赛(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>全国赛(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>世界赛(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>宇宙赛？(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>玩法说明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>使用修改器(&amp;U)</translation>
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
        <translation>你的鸡叫什么名字？</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>给你的鸡起名</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>%1，对吗？</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>确认无误？</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>养一只新鸡？</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>农场红母鸡，目光炯炯，蓄势待发</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>戴红头巾的打手</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>戴钢盔的士兵</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>戴眼罩和金耳环的海盗</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>戴墨镜和金链子的母鸡</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>戴羽毛王冠和领结的花花公子</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>戴勋章、满身伤疤的老兵</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>绿色莫西干头的朋克</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>戴白色吸汗带的拳击手</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>戴单片眼镜的毛茸茸乌骨鸡</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>戴棒球帽的小鸡</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>高冠大嗓门的公鸡，正在啼叫</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>戴黑面罩的忍者</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>戴角盔的维京人</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>缠着绷带、叼着雪茄的硬汉老鸟</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>眼睛冒火的黑甲鸟</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>鸡文件 (*.dat);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>恭喜，你的鸡胜场已够，可以参加下一场比赛了。</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>新比赛已开放</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>恭喜，你证明了自己的实力。但要进一步证明自己，你必须打败宇宙鸡王。祝你好运。</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>新比赛已开放。</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>你的鸡死了。</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>可怜的%1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>你的鸡死了。还好只是练习赛。</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>保存文件时出错。</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>你的鸡已保存。</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz已保存</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>读取文件时出错。</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>木爪(&amp;W)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>确定要购买木爪吗？</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>铜爪(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>确定要购买铜爪吗？</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>银爪(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>确定要购买银爪吗？</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>金爪(&amp;G)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>确定要购买金爪吗？</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>钻石爪(&amp;D)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>确定要购买钻石爪吗？</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>龙爪(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>确定要购买龙爪吗？</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>布甲(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>确定要购买布甲吗？</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>橡胶甲(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>确定要购买橡胶甲吗？</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>皮甲(&amp;L)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>确定要购买皮甲吗？</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>硬皮甲(&amp;H)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>确定要购买硬皮甲吗？</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>钻石甲(&amp;D)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>确定要购买钻石甲吗？</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>龙鳞甲(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>确定要购买龙鳞甲吗？</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>小熊软糖(&amp;G)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>确定要给你的鸡喂小熊软糖吗？</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>曲奇(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>确定要给你的鸡喂一块曲奇吗？</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>布朗尼(&amp;B)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>确定要给你的鸡喂一块布朗尼吗？</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>芝士蛋糕(&amp;E)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>确定要给你的鸡喂一块芝士蛋糕吗？</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Ridezuz能量棒(&amp;R)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>确定要给你的鸡喂一根Ridezuz能量棒吗？</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>超级Ridezuz能量棒(&amp;S)</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>确定要给你的鸡喂一根超级Ridezuz能量棒吗？</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>研究啄击(&amp;P)</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>确定要教你的鸡啄击之术吗？</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>你的鸡学会了啄击之术！</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>研究连击(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>确定要教你的鸡连击之术吗？</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>你的鸡学会了连击之术！</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>抱歉，你的钱不够。</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>钱不够。</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>你的鸡HP已达上限，不能再吃能量棒了。</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>Ridezuz HP已满</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Ridezuz学会了技能</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>让你的鸡参加练习赛？</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>让你的鸡参加市级赛？</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>让你的鸡参加州级赛？</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>让你的鸡参加全国赛？</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>让你的鸡参加世界赛？</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>让你的鸡参加宇宙赛？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>确定吗？</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>确定要朝你的鸡扔石头吗？</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>你的鸡知道谁说了算了。</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>服从度提升</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>确定要对你的鸡拳打脚踢吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>确定要鞭打你的鸡吗？</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>你的鸡知道谁说了算了。</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>确定要折磨你的鸡吗？</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Ridezuz服从度提升</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>你打了你的鸡！现在它受伤了。</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>Ridezuz HP下降</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>你赢得了%1块钱和%2个升级点数！</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>你赢了！</translation>
    </message>
</context>
</TS>
